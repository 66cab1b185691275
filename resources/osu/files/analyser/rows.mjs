// The chart as rows: the notes that start at one moment (rate-adjusted), with what every
// estimator reads of each row. One walk over the notes; nothing loops over stretches of time.

/** Rows further apart than this (ms, after the rate) are too slow to count as a pattern. */
export const SPARSE_GAP_MS = 400;

/** Decay times (ms) of the local and the sustained note density. */
export const LOCAL_TAU_MS = 1000;
export const SUSTAINED_TAU_MS = 30000;

function popcount(mask) {
    let m = mask - ((mask >>> 1) & 0x55555555);
    m = (m & 0x33333333) + ((m >>> 2) & 0x33333333);
    return (((m + (m >>> 4)) & 0x0f0f0f0f) * 0x01010101) >>> 24;
}

/**
 * The rows of `notes` (sorted, rate-adjusted): parallel arrays, index by row.
 * t: start; notes: notes starting (duplicates in a column count); size: distinct columns;
 * mask: the columns; lnHeads: long notes starting; held: long notes held down through it;
 * gap: ms since the previous row (Infinity for the first); jack: shares a column with the
 * previous row; local, sustained: decayed note counts (local ≈ notes per second).
 * `tick` is called now and then so a caller can stop a run that overruns its budget.
 */
export function buildRows(notes, keys, tick) {
    const capacity = notes.length;
    const t = new Float64Array(capacity);
    const count = new Int32Array(capacity);
    const size = new Int32Array(capacity);
    const mask = new Int32Array(capacity);
    const lnHeads = new Int32Array(capacity);
    const held = new Int32Array(capacity);
    const gap = new Float64Array(capacity);
    const jack = new Uint8Array(capacity);
    const local = new Float64Array(capacity);
    const sustained = new Float64Array(capacity);
    const holdEnd = new Float64Array(keys).fill(-Infinity);
    let rows = 0;
    let localSum = 0;
    let sustainedSum = 0;
    let i = 0;
    while (i < notes.length) {
        if ((rows & 0x3fff) === 0) {
            tick();
        }
        const start = notes[i].t;
        let m = 0;
        let n = 0;
        let heads = 0;
        let holding = 0;
        for (let c = 0; c < keys; ++c) {
            if (holdEnd[c] > start) {
                ++holding;
            }
        }
        while (i < notes.length && notes[i].t === start) {
            const note = notes[i];
            m |= 1 << note.col;
            ++n;
            if (note.end >= 0) {
                ++heads;
                holdEnd[note.col] = Math.max(holdEnd[note.col], note.end);
            }
            ++i;
        }
        const previous = rows - 1;
        const g = previous >= 0 ? start - t[previous] : Infinity;
        localSum = (previous >= 0 ? localSum * Math.exp(-g / LOCAL_TAU_MS) : 0) + n;
        sustainedSum = (previous >= 0 ? sustainedSum * Math.exp(-g / SUSTAINED_TAU_MS) : 0) + n;
        t[rows] = start;
        count[rows] = n;
        mask[rows] = m;
        size[rows] = popcount(m);
        lnHeads[rows] = heads;
        held[rows] = holding;
        gap[rows] = g;
        jack[rows] = previous >= 0 && (mask[previous] & m) !== 0 ? 1 : 0;
        local[rows] = localSum;
        sustained[rows] = sustainedSum * (LOCAL_TAU_MS / SUSTAINED_TAU_MS);
        ++rows;
    }
    let last = 0;
    for (const note of notes) {
        last = Math.max(last, note.end >= 0 ? note.end : note.t);
    }
    const first = notes[0].t;
    return {
        length: rows,
        keys,
        notes: notes.length,
        first,
        span: last - first,
        t: t.subarray(0, rows),
        count: count.subarray(0, rows),
        size: size.subarray(0, rows),
        mask: mask.subarray(0, rows),
        lnHeads: lnHeads.subarray(0, rows),
        held: held.subarray(0, rows),
        gap: gap.subarray(0, rows),
        jack: jack.subarray(0, rows),
        local: local.subarray(0, rows),
        sustained: sustained.subarray(0, rows),
    };
}

/** Shape classes of a row, for patterns and skills. */
export const SHAPE = Object.freeze({
    SPARSE: 0, STREAM: 1, JUMPSTREAM: 2, HANDSTREAM: 3, CHORDSTREAM: 4, JACK: 5, CHORDJACK: 6,
});

/**
 * Each row's shape: sparse when it comes more than SPARSE_GAP_MS after the previous row (and the
 * first row); else a jack when it shares a column with the previous row, a chordjack when that
 * row or a neighbour has three columns or more; else the stream family by the widest chord among
 * the row and its two neighbours (1 stream, 2 jumpstream, 3 handstream, more chordstream).
 */
export function shapes(rows) {
    const n = rows.length;
    const shape = new Uint8Array(n);
    for (let i = 0; i < n; ++i) {
        if (!(rows.gap[i] <= SPARSE_GAP_MS)) {
            shape[i] = SHAPE.SPARSE;
            continue;
        }
        let widest = rows.size[i];
        if (i > 0) {
            widest = Math.max(widest, rows.size[i - 1]);
        }
        if (i + 1 < n && rows.gap[i + 1] <= SPARSE_GAP_MS) {
            widest = Math.max(widest, rows.size[i + 1]);
        }
        if (rows.jack[i]) {
            shape[i] = widest >= 3 ? SHAPE.CHORDJACK : SHAPE.JACK;
        } else {
            shape[i] = widest === 1 ? SHAPE.STREAM : widest === 2 ? SHAPE.JUMPSTREAM : widest === 3 ? SHAPE.HANDSTREAM : SHAPE.CHORDSTREAM;
        }
    }
    return shape;
}

/** Whether a row changes the rhythm: its gap differs from the previous one by 40 % or more. */
export function rhythmChange(rows, i) {
    if (i < 2 || !(rows.gap[i] <= SPARSE_GAP_MS) || !(rows.gap[i - 1] <= SPARSE_GAP_MS)) {
        return false;
    }
    const ratio = rows.gap[i] / rows.gap[i - 1];
    return ratio >= 1.4 || ratio <= 1 / 1.4;
}

/**
 * A row's strain on the MSD-like scale under parameter set `p`: its local density, raised for a
 * jack by how fast it is (full at 12 rows per second), for each long note held through it (up to
 * half the keys) and for a change of rhythm, lowered for chords (a chord's notes are easier than as many in a run), and
 * scaled by √(4 / keys) so that charts of more keys compare with 4K.
 */
export function rowStrain(rows, i, p) {
    const keys = rows.keys;
    let strain = rows.local[i];
    if (rows.jack[i] && rows.gap[i] > 0) {
        strain *= 1 + p.jack * Math.min(1, 1000 / rows.gap[i] / 12);
    }
    strain *= 1 + p.ln * Math.min(rows.held[i], keys / 2);
    strain *= 1 - (p.chord * (rows.size[i] - 1)) / keys;
    if (rhythmChange(rows, i)) {
        strain *= 1 + p.tech;
    }
    return p.scale * 1.05 * strain * Math.sqrt(4 / keys);
}

/** Counts values into bins of `width` from 0 to `top`, so percentiles need no sort. */
export class Histogram {
    constructor(width = 0.02, top = 200) {
        this.width = width;
        this.bins = new Int32Array(Math.ceil(top / width) + 1);
        this.count = 0;
    }

    add(value) {
        if (!Number.isFinite(value)) {
            return;
        }
        const bin = Math.min(this.bins.length - 1, Math.max(0, Math.floor(value / this.width)));
        ++this.bins[bin];
        ++this.count;
    }

    /** The middle of the bin that holds the q-th quantile (0 ≤ q ≤ 1); 0 when empty. */
    quantile(q) {
        if (this.count === 0) {
            return 0;
        }
        const rank = Math.max(1, Math.ceil(q * this.count));
        let seen = 0;
        for (let bin = 0; bin < this.bins.length; ++bin) {
            seen += this.bins[bin];
            if (seen >= rank) {
                return (bin + 0.5) * this.width;
            }
        }
        return (this.bins.length - 0.5) * this.width;
    }
}

/** `value` rounded to `digits` decimals. */
export function round(value, digits) {
    const scale = 10 ** digits;
    return Math.round(value * scale) / scale;
}
