// Our estimators over the rows of a chart (see ESTIMATORS.md): mode shares, patterns, the
// MSD-style skills, the 0–15 Interlude rating, the difficulty graph, the key-normalised density
// and the vibro and scroll-speed flags. Each is one walk over the rows or notes.

import { Histogram, SHAPE, rhythmChange, round, rowStrain } from "./rows.mjs";

/** Notes per chunk of the mode shares. */
export const MODE_CHUNK = 32;

/**
 * Mode shares: the notes, in time order, in chunks of MODE_CHUNK; a chunk is "RC" when less
 * than 15 % of its notes are long notes, "LN" from 60 %, "HB" (hybrid) between. pct is each
 * tag's share of the chunks; the main tag is the largest share when it reaches 60 %, else "MIX".
 */
export function modeShares(notes) {
    const tally = { RC: 0, LN: 0, HB: 0 };
    let chunks = 0;
    for (let start = 0; start < notes.length; start += MODE_CHUNK) {
        const end = Math.min(notes.length, start + MODE_CHUNK);
        let holds = 0;
        for (let i = start; i < end; ++i) {
            if (notes[i].end >= 0) {
                ++holds;
            }
        }
        const share = holds / (end - start);
        ++tally[share < 0.15 ? "RC" : share >= 0.6 ? "LN" : "HB"];
        ++chunks;
    }
    const shares = ["RC", "LN", "HB"]
        .filter((tag) => tally[tag] > 0)
        .map((tag) => ({ tag, pct: round((100 * tally[tag]) / chunks, 2) }))
        .sort((a, b) => b.pct - a.pct);
    const current = shares[0].pct >= 60 ? shares[0].tag : "MIX";
    return { shares, current };
}

const PATTERN_NAMES = {
    [SHAPE.STREAM]: "Stream",
    [SHAPE.JUMPSTREAM]: "Jumpstream",
    [SHAPE.HANDSTREAM]: "Handstream",
    [SHAPE.CHORDSTREAM]: "Chordstream",
    [SHAPE.JACK]: "Jack",
    [SHAPE.CHORDJACK]: "Chordjack",
};
const LN_PATTERN = 7;
const CHORD_NAMES = ["Single", "Jump", "Hand", "Quad", "Chord"];

/** Patterns below this share of the notes are not listed. */
export const MIN_PATTERN_SHARE = 0.03;

/**
 * Patterns: every row but a sparse one is one pattern, "LN" when at least half its notes are
 * long-note heads, else its shape. A pattern's ratio is its share of all notes; its tempo is the
 * BPM at which its most common row gap (whole ms) is a 1/4 beat; its subtypes are the chord
 * sizes of its rows (for jacks: minijacks of two rows against longer jacks; for long notes: short
 * ones under 300 ms against longer ones), as shares of its rows. Largest share first.
 */
export function patterns(rows, shape, notes, tick) {
    const groups = new Map();
    const group = (id) => {
        let g = groups.get(id);
        if (!g) {
            g = { notes: 0, rows: 0, gaps: new Map(), sub: new Map() };
            groups.set(id, g);
        }
        return g;
    };
    const addSub = (g, name) => g.sub.set(name, (g.sub.get(name) || 0) + 1);
    let chain = 0;
    for (let i = 0; i < rows.length; ++i) {
        if ((i & 0x3fff) === 0) {
            tick();
        }
        chain = rows.jack[i] ? chain + 1 : 0;
        if (shape[i] === SHAPE.SPARSE) {
            continue;
        }
        const isLn = rows.lnHeads[i] * 2 >= rows.count[i];
        const g = group(isLn ? LN_PATTERN : shape[i]);
        g.notes += rows.count[i];
        ++g.rows;
        const gap = Math.round(rows.gap[i]);
        g.gaps.set(gap, (g.gaps.get(gap) || 0) + 1);
        if (isLn) {
            continue;
        }
        if (shape[i] === SHAPE.JACK || shape[i] === SHAPE.CHORDJACK) {
            addSub(g, chain >= 2 ? "Longjack" : "Minijack");
        } else {
            addSub(g, CHORD_NAMES[Math.min(rows.size[i], CHORD_NAMES.length) - 1]);
        }
    }
    const ln = groups.get(LN_PATTERN);
    if (ln) {
        let rowIndex = 0;
        let last = -Infinity;
        for (const note of notes) {
            if (note.t !== last) {
                if (last !== -Infinity) {
                    ++rowIndex;
                }
                last = note.t;
            }
            const i = rowIndex;
            if (note.end >= 0 && shape[i] !== SHAPE.SPARSE && rows.lnHeads[i] * 2 >= rows.count[i]) {
                addSub(ln, note.end - note.t < 300 ? "Short LN" : "Long LN");
            }
        }
    }
    const result = [];
    for (const [id, g] of groups) {
        const ratio = g.notes / rows.notes;
        if (ratio < MIN_PATTERN_SHARE) {
            continue;
        }
        let commonGap = 0;
        let commonCount = 0;
        for (const [gap, n] of g.gaps) {
            if (n > commonCount || (n === commonCount && gap < commonGap)) {
                commonGap = gap;
                commonCount = n;
            }
        }
        let subTotal = 0;
        for (const n of g.sub.values()) {
            subTotal += n;
        }
        const subtypes = [...g.sub.entries()]
            .map(([name, n]) => ({ name, ratio: round(n / subTotal, 4) }))
            .sort((a, b) => b.ratio - a.ratio || (a.name < b.name ? -1 : 1));
        const row = { name: id === LN_PATTERN ? "LN" : PATTERN_NAMES[id], ratio: round(ratio, 4), subtypes };
        if (commonGap > 0) {
            row.bpm = round(15000 / commonGap, 1);
        }
        result.push(row);
    }
    result.sort((a, b) => b.ratio - a.ratio || (a.name < b.name ? -1 : 1));
    return result;
}

/**
 * The parameter sets of our MSD estimator, one per version id the user can pick. They are our
 * own settings named after those versions, not their calculators: later sets weigh jacks and
 * long notes a little more and scale a little higher.
 */
export const MSD_PARAMETERS = Object.freeze({
    "0.75.0": Object.freeze({ scale: 1.0, jack: 0.4, ln: 0.1, chord: 0.3, tech: 0.12 }),
    "0.74.0": Object.freeze({ scale: 0.99, jack: 0.38, ln: 0.1, chord: 0.3, tech: 0.12 }),
    "0.72.3": Object.freeze({ scale: 0.97, jack: 0.35, ln: 0.08, chord: 0.3, tech: 0.1 }),
    "0.72.0": Object.freeze({ scale: 0.97, jack: 0.34, ln: 0.08, chord: 0.3, tech: 0.1 }),
    "0.70.0": Object.freeze({ scale: 0.95, jack: 0.3, ln: 0.06, chord: 0.28, tech: 0.08 }),
    "0.68.0-Unofficial": Object.freeze({ scale: 0.93, jack: 0.28, ln: 0.05, chord: 0.26, tech: 0.08 }),
});

/** The key counts our MSD estimator handles. */
export const MSD_MIN_KEYS = 3;
export const MSD_MAX_KEYS = 10;

/** Charts with fewer notes, or shorter than this (ms, after the rate), are rejected as junk. */
export const MSD_MIN_NOTES = 10;
export const MSD_MIN_SPAN_MS = 1000;

function versionNumber(version) {
    const match = /^(\d+)\.(\d+)\.(\d+)/.exec(version);
    return match ? Number(match[1]) * 10000 + Number(match[2]) * 100 + Number(match[3]) : NaN;
}

/**
 * The parameter set for `version`: its own, else the one of the nearest version number (the
 * newest set when the text names no version), with the reason.
 */
export function msdParameters(version) {
    if (Object.hasOwn(MSD_PARAMETERS, version)) {
        return { version, parameters: MSD_PARAMETERS[version], fallbackReason: null };
    }
    const wanted = versionNumber(version);
    let best = "0.75.0";
    let distance = Infinity;
    for (const candidate of Object.keys(MSD_PARAMETERS)) {
        const d = Math.abs(versionNumber(candidate) - wanted);
        if (d < distance) {
            best = candidate;
            distance = d;
        }
    }
    return { version: best, parameters: MSD_PARAMETERS[best], fallbackReason: `没有 ${version} 的参数，改用最接近的 ${best}` };
}

const SKILLS = ["Stream", "Jumpstream", "Handstream", "Stamina", "JackSpeed", "Chordjack", "Technical"];

function skillOf(shape) {
    switch (shape) {
    case SHAPE.STREAM: return 0;
    case SHAPE.JUMPSTREAM: return 1;
    case SHAPE.HANDSTREAM:
    case SHAPE.CHORDSTREAM: return 2;
    case SHAPE.JACK: return 4;
    case SHAPE.CHORDJACK: return 5;
    default: return -1;
    }
}

/**
 * MSD-style skills: a skill is the 93rd percentile of the strains of its rows, times a presence
 * factor min(1, rows / 40)^0.3 so that a few rows cannot carry it; Technical reads the rows that
 * change the rhythm; Stamina is the 80th percentile of every non-sparse row's sustained-density
 * strain, from 80 % for short charts up to 100 % at four minutes. Overall is 0.85 × the highest
 * skill + 0.15 × the second. Values on our own scale, about 0–45 like the MSD the card colours.
 */
export function etterna(rows, shape, version, tick) {
    const chosen = msdParameters(version);
    const base = { version: chosen.version };
    if (chosen.fallbackReason) {
        base.fallbackReason = chosen.fallbackReason;
    }
    if (rows.keys < MSD_MIN_KEYS || rows.keys > MSD_MAX_KEYS) {
        return { ...base, unsupportedKeys: true };
    }
    if (rows.notes < MSD_MIN_NOTES || rows.span < MSD_MIN_SPAN_MS) {
        return { ...base, junk: true, reason: rows.notes < MSD_MIN_NOTES ? "too few notes" : "too short" };
    }
    const p = chosen.parameters;
    const histograms = SKILLS.map(() => new Histogram());
    const stamina = new Histogram();
    for (let i = 0; i < rows.length; ++i) {
        if ((i & 0x3fff) === 0) {
            tick();
        }
        const skill = skillOf(shape[i]);
        if (skill < 0) {
            continue;
        }
        const strain = rowStrain(rows, i, p);
        histograms[skill].add(strain);
        if (rhythmChange(rows, i)) {
            histograms[6].add(strain);
        }
        stamina.add(strain * (rows.sustained[i] / Math.max(rows.local[i], 1e-9)));
    }
    const values = histograms.map((h) => (h.count === 0 ? 0 : h.quantile(0.93) * Math.min(1, h.count / 40) ** 0.3));
    const minutes = rows.span / 60000;
    values[3] = stamina.quantile(0.8) * (0.8 + 0.2 * Math.min(1, minutes / 4));
    const skills = SKILLS.map((name, i) => ({ name, value: round(values[i], 2) }));
    const sorted = [...values].sort((a, b) => b - a);
    const overall = round(0.85 * sorted[0] + 0.15 * sorted[1], 2);
    return { ...base, overall, skills };
}

/** The strain settings of the Interlude rating and the graph, whatever version is chosen. */
export const INTERLUDE_PARAMETERS = Object.freeze({ scale: 1.0, jack: 0.35, ln: 0.15, chord: 0.3, tech: 0.1 });

/**
 * The Interlude rating, 0 to 15: x = 0.7 × the 95th + 0.3 × the 70th percentile of the row
 * strains (Interlude settings), then 15 × (1 − e^(−x / 32)); 7.5 stands for a strain of about 22.
 */
export function interlude(rows, shape, tick) {
    const h = new Histogram();
    for (let i = 0; i < rows.length; ++i) {
        if ((i & 0x3fff) === 0) {
            tick();
        }
        if (shape[i] !== SHAPE.SPARSE) {
            h.add(rowStrain(rows, i, INTERLUDE_PARAMETERS));
        }
    }
    const x = 0.7 * h.quantile(0.95) + 0.3 * h.quantile(0.7);
    return round(15 * (1 - Math.exp(-x / 32)), 2);
}

/** Graph samples at most. */
export const GRAPH_SAMPLES = 400;

/**
 * The difficulty graph: the rate-adjusted length from the first note to the last release, cut
 * into min(400, rows) equal parts (at least 2); each sample is the highest row strain (Interlude
 * settings) that starts in its part, 0 in a part without notes. A chart of one moment fills every
 * sample with that moment's strain.
 */
export function graph(rows, tick) {
    const samples = Math.max(2, Math.min(GRAPH_SAMPLES, rows.length));
    const values = new Array(samples).fill(0);
    for (let i = 0; i < rows.length; ++i) {
        if ((i & 0x3fff) === 0) {
            tick();
        }
        const strain = rowStrain(rows, i, INTERLUDE_PARAMETERS);
        const at = rows.span > 0 ? Math.min(samples - 1, Math.floor(((rows.t[i] - rows.first) / rows.span) * samples)) : 0;
        values[at] = Math.max(values[at], strain);
    }
    if (!(rows.span > 0)) {
        values.fill(values[0]);
    }
    let min = Infinity;
    let max = -Infinity;
    for (let s = 0; s < samples; ++s) {
        values[s] = round(values[s], 3);
        min = Math.min(min, values[s]);
        max = Math.max(max, values[s]);
    }
    return { values, min, max, durationMs: rows.span };
}

/** The key-normalised density: the 90th percentile of the local density × √(4 / keys). */
export function density(rows, shape) {
    const h = new Histogram(0.01, 400);
    for (let i = 0; i < rows.length; ++i) {
        if (shape[i] !== SHAPE.SPARSE) {
            h.add(rows.local[i]);
        }
    }
    return round(h.quantile(0.9) * Math.sqrt(4 / rows.keys), 2);
}

/** Vibro: at least a quarter of the notes are jack notes 60 ms or less after their previous row. */
export function isVibro(rows) {
    let fast = 0;
    for (let i = 0; i < rows.length; ++i) {
        if (rows.jack[i] && rows.gap[i] <= 60) {
            fast += rows.count[i];
        }
    }
    return fast * 4 >= rows.notes;
}

/**
 * Scroll-speed changes: between the first and the last note, a scroll-speed point whose speed is
 * off 1.0 by more than 5 %, or a tempo point whose BPM is off the chart's main BPM (the one in
 * force longest over the notes) by more than 5 %.
 */
export function hasScrollChanges(timing, notes) {
    const first = notes[0].t;
    let last = first;
    for (const note of notes) {
        last = Math.max(last, note.end >= 0 ? note.end : note.t);
    }
    const tempo = timing.filter((point) => point.uninherited && point.beatLength > 0);
    const held = new Map();
    for (let i = 0; i < tempo.length; ++i) {
        const from = Math.max(first, tempo[i].time);
        const to = Math.min(last, i + 1 < tempo.length ? tempo[i + 1].time : last);
        if (to > from || tempo.length === 1) {
            held.set(tempo[i].beatLength, (held.get(tempo[i].beatLength) || 0) + Math.max(0, to - from));
        }
    }
    let main = tempo.length > 0 ? tempo[0].beatLength : 0;
    let longest = -1;
    for (const [beat, length] of held) {
        if (length > longest) {
            main = beat;
            longest = length;
        }
    }
    for (const point of timing) {
        if (point.time < first || point.time > last) {
            continue;
        }
        if (point.uninherited) {
            if (point.beatLength > 0 && main > 0 && Math.abs(main / point.beatLength - 1) > 0.05) {
                return true;
            }
        } else if (point.beatLength < 0 && Math.abs(-100 / point.beatLength - 1) > 0.05) {
            return true;
        }
    }
    return false;
}
