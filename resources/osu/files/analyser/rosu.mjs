// Loads rosu-pp-js in the worker. The package is its Node (CommonJS) build, so it is given the
// little of Node it asks for: `require` of util, path and fs, `module.exports` and `__dirname`.
// fs.readFileSync of the WebAssembly file is a synchronous XHR for an array buffer (allowed in a
// worker, as is the synchronous WebAssembly.Module the glue then compiles). The glue's text is
// wrapped into a module of its own and imported from a blob: URL, so nothing is evaluated as a
// string.

function get(url, type) {
    const request = new XMLHttpRequest();
    request.open("GET", url, false);
    request.responseType = type;
    request.send();
    if (request.status !== 200 && request.status !== 0) {
        throw new Error(`${url}: ${request.status}`);
    }
    if (request.response === null || request.response === undefined) {
        throw new Error(`${url}: no content`);
    }
    return request.response;
}

const inspect = Object.assign((value) => String(value), { custom: Symbol("inspect.custom") });

/** rosu-pp-js's exports, its files read from `base` (a URL ending in "/"). */
export async function loadRosu(base) {
    const directory = base.replace(/\/$/, "");
    const modules = {
        util: { TextDecoder, TextEncoder, inspect },
        path: { join: (...parts) => parts.join("/") },
        fs: { readFileSync: (path) => new Uint8Array(get(path, "arraybuffer")) },
    };
    const glue = get(`${directory}/rosu_pp_js.js`, "text");
    const hook = `__qzRequire${Date.now()}`;
    self[hook] = (name) => {
        if (!Object.hasOwn(modules, name)) {
            throw new Error(`no module ${name}`);
        }
        return modules[name];
    };
    const source = `const module = { exports: {} }; const exports = module.exports;
const __dirname = ${JSON.stringify(directory)}; const require = self[${JSON.stringify(hook)}];
${glue}
export default module.exports;
`;
    const url = URL.createObjectURL(new Blob([source], { type: "text/javascript" }));
    try {
        return (await import(url)).default;
    } finally {
        URL.revokeObjectURL(url);
        delete self[hook];
    }
}
