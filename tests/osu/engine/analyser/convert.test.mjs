import assert from "node:assert/strict";
import { test } from "node:test";

import { parseChart } from "../../../../resources/osu/files/analyser/chart.mjs";
import { atRate, convertedNotes, convertedText, holdOff, invert, judgedOd } from "../../../../resources/osu/files/analyser/convert.mjs";
import { chart } from "./charts.mjs";

test("EZ halves the OD, HR multiplies it by 1.4 up to 10", () => {
    for (const [od, flag, judged] of [[8, null, 8], [8, "EZ", 4], [5, "HR", 7], [8, "HR", 10], [0, "HR", 0]]) {
        assert.equal(judgedOd(od, flag), judged, `${od} ${flag}`);
    }
});

test("HO turns every long note into a tap at its head", () => {
    assert.deepEqual(holdOff([{ t: 5, col: 1, end: 90 }, { t: 7, col: 0, end: -1 }]), [{ t: 5, col: 1, end: -1 }, { t: 7, col: 0, end: -1 }]);
});

test("IN holds each moment to the next one less the release gap; the last stays a tap", () => {
    // 150 BPM: a quarter beat is 100 ms.
    const timing = [{ time: 0, beatLength: 400, uninherited: true }];
    const notes = [
        { t: 1000, col: 0, end: -1 },
        { t: 1400, col: 0, end: 1600 }, // a long note: its head and its tail are moments
        { t: 2000, col: 0, end: -1 },
        { t: 1000, col: 1, end: -1 },
        { t: 1050, col: 1, end: -1 }, // 50 ms apart: the gap is half the distance
    ];
    assert.deepEqual(invert(notes, timing, 2), [
        { t: 1000, col: 0, end: 1300 },
        { t: 1000, col: 1, end: 1025 },
        { t: 1050, col: 1, end: -1 },
        { t: 1400, col: 0, end: 1500 },
        { t: 1600, col: 0, end: 1900 },
        { t: 2000, col: 0, end: -1 },
    ]);
});

test("IN reads the beat in force at the next moment", () => {
    const timing = [{ time: 0, beatLength: 400, uninherited: true }, { time: 1500, beatLength: 200, uninherited: true }, { time: 1600, beatLength: -50, uninherited: false }];
    assert.deepEqual(invert([{ t: 1000, col: 0, end: -1 }, { t: 2000, col: 0, end: -1 }], timing, 1), [
        { t: 1000, col: 0, end: 1950 },
        { t: 2000, col: 0, end: -1 },
    ]);
});

test("the rate divides every time", () => {
    assert.deepEqual(atRate([{ t: 1000, col: 0, end: 1500 }, { t: 1200, col: 1, end: -1 }], 2), [{ t: 500, col: 0, end: 750 }, { t: 600, col: 1, end: -1 }]);
    const same = [{ t: 1, col: 0, end: -1 }];
    assert.equal(atRate(same, 1), same);
});

test("the star rating reads the original text unless the chart was converted", () => {
    const text = chart({ keys: 4, rows: [[0], [1, 2]], holds: 2 });
    const parsed = parseChart(text);
    assert.equal(convertedText(text, parsed, convertedNotes(parsed, null)), text);
    const converted = convertedText(text, parsed, convertedNotes(parsed, "HO"));
    assert.ok(converted.startsWith(text.slice(0, parsed.hitObjectsAt)));
    assert.deepEqual(parseChart(converted).notes, parseChart(text).notes.map((n) => ({ ...n, end: -1 })));
    const inverted = parseChart(convertedText(text, parsed, convertedNotes(parsed, "IN")));
    assert.deepEqual(inverted.notes, invert(parsed.notes, parsed.timing, 4));
});
