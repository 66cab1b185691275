import assert from "node:assert/strict";
import { test } from "node:test";

import { ChartError, parseChart } from "../../../../resources/osu/files/analyser/chart.mjs";
import { chart } from "./charts.mjs";

test("reads the header, the timing points and the notes", () => {
    const parsed = parseChart(chart({ keys: 7, rows: [[0, 6], [3]], holds: 2 }));
    assert.equal(parsed.keys, 7);
    assert.equal(parsed.od, 8);
    assert.deepEqual(parsed.meta, {
        artist: "Tester", artistUnicode: "", title: "Test", titleUnicode: "", version: "7K Test", creator: "scorvane",
        beatmapId: 77, beatmapSetId: null,
    });
    assert.deepEqual(parsed.timing, [{ time: 0, beatLength: 400, uninherited: true }]);
    assert.deepEqual(parsed.notes, [{ t: 1000, col: 0, end: 1200 }, { t: 1000, col: 6, end: 1200 }, { t: 1100, col: 3, end: -1 }]);
});

test("sorts notes that the file lists out of order", () => {
    const text = chart({ rows: [] }) + "448,192,2000,1,0,0:0:0:0:\r\n64,192,1500,1,0,0:0:0:0:\r\n192,192,1500,1,0,0:0:0:0:\r\n";
    assert.deepEqual(parseChart(text).notes.map((n) => [n.t, n.col]), [[1500, 0], [1500, 1], [2000, 3]]);
});

test("takes a byte order mark, bare line ends and old timing points", () => {
    const text = "\ufeffosu file format v5\n[General]\nMode: 3\n[Difficulty]\nCircleSize:4\n[TimingPoints]\n0,300\n500,-50\n[HitObjects]\n64,192,100,1,0\n";
    const parsed = parseChart(text);
    assert.deepEqual(parsed.timing, [{ time: 0, beatLength: 300, uninherited: true }, { time: 500, beatLength: -50, uninherited: false }]);
    assert.deepEqual(parsed.notes, [{ t: 100, col: 0, end: -1 }]);
});

const refusals = [
    { name: "osu!taiko", text: chart({ mode: 1 }), message: /mode.*mania/ },
    { name: "osu! without a mode line", text: chart().replace("Mode: 3", ""), message: /mode.*mania/ },
    { name: "no hit objects", text: chart({ rows: [] }), message: /^Empty beatmap/ },
    { name: "19 keys", text: chart({ keys: 19 }), message: /^不支持的键数 19$/ },
    { name: "0 keys", text: chart({ circleSize: 0, keys: 4 }), message: /^不支持的键数 0$/ },
    { name: "a key count that is not a number", text: chart({ circleSize: "x", keys: 4 }), message: /^不支持的键数 x$/ },
];
for (const c of refusals) {
    test(`refuses ${c.name}`, () => {
        assert.throws(() => parseChart(c.text), (error) => error instanceof ChartError && c.message.test(error.message));
    });
}

test("rounds a key count half way between two to the even one, as the header reader does", () => {
    for (const [circleSize, keys] of [[4.5, 4], [5.5, 6], [7.5, 8], [4.4, 4], [4.6, 5], ["6.50", 6]]) {
        const parsed = parseChart(chart({ circleSize, keys, rows: [[keys - 1]] }));
        assert.equal(parsed.keys, keys, `CircleSize ${circleSize}`);
        assert.equal(parsed.notes[0].col, keys - 1, `CircleSize ${circleSize}`);
    }
});

test("takes 1 and 18 keys", () => {
    assert.equal(parseChart(chart({ keys: 1, rows: [[0]] })).keys, 1);
    assert.equal(parseChart(chart({ keys: 18, rows: [[17]] })).notes[0].col, 17);
});
