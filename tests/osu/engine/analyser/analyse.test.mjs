import assert from "node:assert/strict";
import { test } from "node:test";

import { Analyser, strict } from "../../../../resources/osu/files/analyser/analyse.mjs";
import { GRAPH_SAMPLES, MSD_PARAMETERS, msdParameters } from "../../../../resources/osu/files/analyser/estimators.mjs";
import { ALGORITHMS } from "../../../../resources/osu/files/analyser/verdict.mjs";
import { chart, loadRosu, options } from "./charts.mjs";

const rosu = loadRosu();
const analyse = (text, algorithm = "Mixed", changes = {}) => new Analyser(rosu, () => performance.now()).analyse(text, algorithm, options(changes));

const INTEGERS = new Set(["elapsedMs", "level", "keys", "beatmapId", "beatmapSetId"]);

/** Fails unless `value` is strict: no null or non-finite number anywhere, integers where wanted. */
function assertStrict(value, path = "result") {
    if (Array.isArray(value)) {
        value.forEach((item, i) => assertStrict(item, `${path}[${i}]`));
        return;
    }
    assert.notEqual(value, null, `${path} is null`);
    assert.notEqual(value, undefined, `${path} is undefined`);
    if (typeof value === "number") {
        assert.ok(Number.isFinite(value), `${path} is ${value}`);
    } else if (typeof value === "object") {
        for (const [key, member] of Object.entries(value)) {
            if (INTEGERS.has(key)) {
                assert.ok(Number.isSafeInteger(member), `${path}.${key} is ${member}`);
            }
            assertStrict(member, `${path}.${key}`);
        }
    }
}

const CHARTS = {
    jumpstream: chart({ keys: 4, rows: 200, bpm: 170, shape: "jumpstream" }),
    lnOnly: chart({ keys: 7, rows: 120, bpm: 140, shape: "stream", holds: 1 }),
    jack: chart({ keys: 6, rows: 150, bpm: 190, shape: "jack" }),
    oneNote: chart({ keys: 4, rows: [[2]] }),
    oneKey: chart({ keys: 1, rows: 40, shape: "stream" }),
    manyKeys: chart({ keys: 18, rows: 60, shape: "jumpstream" }),
};
const OPTION_SETS = [{}, { speedRate: 1.5 }, { speedRate: 0.01 }, { speedRate: 2 }, { odFlag: "HR" }, { odFlag: "EZ" }, { cvtFlag: "HO" }, { cvtFlag: "IN" },
    ...Object.keys(MSD_PARAMETERS).map((etternaVersion) => ({ etternaVersion }))];

test("every result is strict JSON", () => {
    for (const [name, text] of Object.entries(CHARTS)) {
        for (const changes of OPTION_SETS) {
            for (const algorithm of ALGORITHMS) {
                const result = analyse(text, algorithm, changes);
                assertStrict(result, `${name} ${JSON.stringify(changes)} ${algorithm}`);
                assert.deepEqual(JSON.parse(JSON.stringify(result)), result);
            }
        }
    }
});

test("the strict form drops what JSON cannot hold and keeps integers whole", () => {
    assert.deepEqual(strict({ a: null, b: NaN, c: [1, Infinity, null, { d: undefined }], level: 2.7, keys: -3.2, e: "x" }),
        { c: [1, 0, {}], level: 2, keys: -3, e: "x" });
});

test("two runs are equal but for elapsedMs", () => {
    for (const text of Object.values(CHARTS)) {
        for (const changes of OPTION_SETS.slice(0, 8)) {
            const { elapsedMs: first, ...a } = analyse(text, "Mixed", changes);
            const { elapsedMs: second, ...b } = analyse(text, "Mixed", changes);
            assert.ok(first >= 0 && second >= 0);
            assert.deepEqual(a, b);
        }
    }
});

test("the measures are the same for every algorithm; only the verdict changes", () => {
    const verdict = ["actualAlgorithm", "selectedAlgorithm", "diffLines", "level", "numericDifficulty", "numericHint", "sixKConst", "elapsedMs"];
    const strip = (result) => Object.fromEntries(Object.entries(result).filter(([key]) => !verdict.includes(key)));
    const base = strip(analyse(CHARTS.jack, "Mixed"));
    for (const algorithm of ALGORITHMS) {
        const result = analyse(CHARTS.jack, algorithm);
        assert.deepEqual(strip(result), base, algorithm);
        assert.equal(result.selectedAlgorithm, algorithm);
        assert.equal(result.actualAlgorithm === "Mixed", false);
    }
});

test("fields: caption, 6K constant, graph, duration, long-note ratio", () => {
    assert.equal(analyse(CHARTS.jumpstream).caption, "[4K] jumpstream");
    for (const algorithm of ALGORITHMS) {
        assert.equal(typeof analyse(CHARTS.jack, algorithm).sixKConst, "number", `6K ${algorithm}`);
        assert.equal(analyse(CHARTS.jumpstream, algorithm).sixKConst, undefined, `4K ${algorithm}`);
        assert.equal(analyse(CHARTS.lnOnly, algorithm).sixKConst, undefined, `7K ${algorithm}`);
    }
    for (const text of Object.values(CHARTS)) {
        const graph = analyse(text).graph;
        assert.ok(graph.values.length >= 2 && graph.values.length <= GRAPH_SAMPLES);
        assert.equal(graph.durationMs / 2, analyse(text, "Mixed", { speedRate: 2 }).graph.durationMs);
    }
    assert.equal(analyse(CHARTS.jumpstream).meta.lnRatio, 0);
    assert.equal(analyse(CHARTS.lnOnly).meta.lnRatio, 1);
    assert.equal(analyse(CHARTS.lnOnly, "Mixed", { cvtFlag: "HO" }).meta.lnRatio, 0);
    assert.equal(analyse(CHARTS.lnOnly).actualAlgorithm, "Azusa");
    assert.equal(analyse(CHARTS.jumpstream).actualAlgorithm, "Quorin");
});

test("MSD: version sets, fallback, unsupported keys, junk", () => {
    for (const version of Object.keys(MSD_PARAMETERS)) {
        const etterna = analyse(CHARTS.jumpstream, "Quorin", { etternaVersion: version }).etterna;
        assert.equal(etterna.version, version);
        assert.equal(etterna.fallbackReason, undefined);
        assert.equal(etterna.skills.length, 7);
        assert.ok(etterna.overall > 0);
    }
    assert.deepEqual(msdParameters("0.73.0").version, "0.72.3");
    assert.deepEqual(msdParameters("9.0.0").version, "0.75.0");
    const fallback = analyse(CHARTS.jumpstream, "Quorin", { etternaVersion: "0.71.0" }).etterna;
    assert.equal(fallback.version, "0.72.0");
    assert.match(fallback.fallbackReason, /0\.71\.0/);
    assert.deepEqual(analyse(CHARTS.oneKey).etterna, { version: "0.72.3", unsupportedKeys: true });
    assert.deepEqual(analyse(CHARTS.manyKeys).etterna, { version: "0.72.3", unsupportedKeys: true });
    const one = analyse(CHARTS.oneNote);
    assert.deepEqual(one.etterna, { version: "0.72.3", junk: true });
    assert.ok(one.warnings.some((w) => /junk/i.test(w)));
    assert.ok(!analyse(CHARTS.jumpstream).warnings.some((w) => /junk/i.test(w)));
});

test("rate 0.01 costs what rate 1.0 costs: no pass walks over time", () => {
    const text = chart({ keys: 4, rows: 10000, bpm: 200, shape: "jumpstream" });
    // The best of three runs, so that a busy machine does not decide.
    const time = (rate) => {
        let best = { ms: Infinity, result: null };
        for (let run = 0; run < 3; ++run) {
            const analyser = new Analyser(rosu, () => performance.now());
            const started = performance.now();
            const result = analyser.analyse(text, "Mixed", options({ speedRate: rate }));
            const ms = performance.now() - started;
            if (ms < best.ms) {
                best = { ms, result };
            }
        }
        return best;
    };
    const normal = time(1);
    const slow = time(0.01);
    assert.equal(slow.result.graph.values.length, GRAPH_SAMPLES);
    assert.ok(Math.abs(slow.result.graph.durationMs / normal.result.graph.durationMs - 100) < 1e-9);
    // rosu-pp-js's own rating takes about twice as long at 0.01; everything else the same.
    assert.ok(slow.ms < normal.ms * 3 + 250, `${slow.ms} ms at 0.01 against ${normal.ms} ms`);
});

test("an overrun budget ends with a timeout text", () => {
    let clock = 0;
    const analyser = new Analyser(rosu, () => (clock += 1000), 5000);
    assert.throws(() => analyser.analyse(CHARTS.jumpstream, "Mixed", options()), /timeout/);
});

test("without rosu-pp-js there is no star rating but a warning, and the rest stands", () => {
    const result = new Analyser(null, () => 0).analyse(CHARTS.jumpstream, "Roxy", options());
    assert.equal(result.star, undefined);
    assert.equal(result.level, 0);
    assert.ok(result.warnings.length === 1);
    assert.ok(result.etterna.overall > 0);
});
