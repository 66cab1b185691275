// Small osu!mania charts for the page's module tests: rows of notes every 1/4 beat, in columns
// chosen by a fixed generator, so the same arguments give the same text.

import { createRequire } from "node:module";

export const PAGE = new URL("../../../../resources/osu/files/analyser/", import.meta.url);

/** rosu-pp-js from the npm packages the build uses (ROSU_PP_JS names its glue file). */
export function loadRosu() {
    const path = process.env.ROSU_PP_JS;
    if (!path) {
        throw new Error("ROSU_PP_JS is not set");
    }
    return createRequire(import.meta.url)(path);
}

/**
 * A chart. rows: [[columns...], ...] one row per 1/4 beat, or a number of rows made by `shape`
 * ("stream", "jumpstream", "jack"); holds: every n-th row is long notes of half a beat (1: all).
 */
export function chart({ keys = 4, rows = 64, bpm = 150, shape = "jumpstream", holds = 0, mode = 3, circleSize, timing = [], title = "Test" } = {}) {
    const beat = 60000 / bpm;
    const lines = [
        "osu file format v14", "", "[General]", `Mode: ${mode}`, "",
        "[Metadata]", `Title:${title}`, "TitleUnicode:", "Artist:Tester", "ArtistUnicode:", "Creator:scorvane",
        `Version:${keys}K ${title}`, "BeatmapID:77", "BeatmapSetID:-1", "",
        "[Difficulty]", `CircleSize:${circleSize ?? keys}`, "OverallDifficulty:8", "",
        "[TimingPoints]", `0,${beat},4,2,0,50,1,0`, ...timing, "", "[HitObjects]",
    ];
    let layout = rows;
    if (typeof rows === "number") {
        layout = [];
        let state = 12345;
        let previous = [];
        for (let i = 0; i < rows; ++i) {
            const size = shape === "jumpstream" ? (i % 2 === 0 ? 2 : 1) : shape === "jack" ? 1 : 1;
            const row = [];
            if (shape === "jack" && previous.length > 0) {
                row.push(previous[0]);
            }
            let guard = 0;
            while (row.length < Math.min(size, keys) && guard++ < 100) {
                state = (state * 1103515245 + 12345) % 2147483648;
                const c = Math.floor(state / 65536) % keys;
                if (!row.includes(c) && (shape === "jack" || !previous.includes(c) || guard > 50)) {
                    row.push(c);
                }
            }
            layout.push(row);
            previous = row;
        }
    }
    layout.forEach((row, i) => {
        const t = Math.round(1000 + (i * beat) / 4);
        for (const c of row) {
            const x = Math.floor(((2 * c + 1) * 256) / keys);
            lines.push(holds > 0 && i % holds === 0 ? `${x},192,${t},128,0,${Math.round(t + beat / 2)}:0:0:0:0:` : `${x},192,${t},1,0,0:0:0:0:`);
        }
    });
    return `${lines.join("\r\n")}\r\n`;
}

/** Options as the host sends them. */
export function options(changes = {}) {
    return { speedRate: 1, odFlag: null, cvtFlag: null, etternaVersion: "0.72.3", ...changes };
}
