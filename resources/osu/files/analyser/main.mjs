// The page's side: starts the analysis worker, says "ready" to the host once the worker is up,
// and relays each request to it. qzAnalyze returns at once; the answer comes as a message.

const workerUrl = new URL("./worker.mjs", import.meta.url).href;

function post(message) {
    window.webkit.messageHandlers.qz.postMessage(JSON.stringify(message));
}

/** A module worker from the page's own scheme, else from a blob: that imports it. */
function startWorker(fromBlob) {
    if (!fromBlob) {
        return new Worker(workerUrl, { type: "module" });
    }
    const source = `import ${JSON.stringify(workerUrl)};`;
    return new Worker(URL.createObjectURL(new Blob([source], { type: "text/javascript" })), { type: "module" });
}

const waiting = new Map();
let worker = null;
let starting = null;

function failWaiting(text) {
    for (const id of waiting.keys()) {
        post({ id, ok: false, error: text });
    }
    waiting.clear();
}

/** Resolves with a running worker; a worker that fails is replaced by the next request. */
function ensureWorker() {
    if (starting) {
        return starting;
    }
    starting = new Promise((resolve, reject) => {
        const attempt = (fromBlob) => {
            let candidate;
            try {
                candidate = startWorker(fromBlob);
            } catch (error) {
                if (!fromBlob) {
                    attempt(true);
                } else {
                    reject(error);
                }
                return;
            }
            let up = false;
            candidate.onmessage = (event) => {
                const data = event.data || {};
                if (!up) {
                    up = true;
                    worker = candidate;
                    resolve(candidate);
                    return;
                }
                if (waiting.delete(data.id)) {
                    post(data);
                }
            };
            candidate.onerror = (event) => {
                event.preventDefault();
                if (!up) {
                    candidate.terminate();
                    if (!fromBlob) {
                        attempt(true);
                    } else {
                        reject(new Error(event.message || "worker failed"));
                    }
                    return;
                }
                candidate.terminate();
                worker = null;
                starting = null;
                failWaiting(`分析线程出错：${event.message || "unknown"}`);
            };
        };
        attempt(false);
    });
    starting.catch(() => {
        starting = null;
    });
    return starting;
}

window.qzAnalyze = function qzAnalyze(request) {
    const id = request && request.id;
    waiting.set(id, true);
    ensureWorker().then(
        (running) => running.postMessage(request),
        (error) => {
            waiting.delete(id);
            post({ id, ok: false, error: `分析线程无法启动：${String(error && error.message ? error.message : error)}` });
        });
};

ensureWorker().then(
    () => post({ id: "ready" }),
    () => post({ id: "ready" }));
