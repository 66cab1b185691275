// The analysis worker: loads rosu-pp-js once, then answers each request posted by the page with
// { id, ok, result } or { id, ok: false, error }.

import { Analyser } from "./analyse.mjs";
import { loadRosu } from "./rosu.mjs";

let rosu = null;
try {
    rosu = await loadRosu(new URL("./", import.meta.url).href);
} catch (error) {
    rosu = null;
}
const analyser = new Analyser(rosu, () => performance.now());

self.onmessage = (event) => {
    const request = event.data || {};
    let reply;
    try {
        reply = { id: request.id, ok: true, result: analyser.analyse(request.rawText, request.algorithm, request.options) };
    } catch (error) {
        reply = { id: request.id, ok: false, error: String(error && error.message ? error.message : error) };
    }
    self.postMessage(reply);
};
self.postMessage({ ready: true, rosu: rosu !== null });
