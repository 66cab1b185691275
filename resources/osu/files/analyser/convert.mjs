// The options, applied to a parsed chart before anything is measured: the judged OD (EZ, HR), the
// chart conversion (HO, IN) at the chart's own time, then the rate.

import { sortNotes } from "./chart.mjs";

/** The rates the page takes; the host sends only these. */
export const MIN_RATE = 0.01;
export const MAX_RATE = 2.0;

/** EZ halves the OD; HR multiplies it by 1.4, up to 10. */
export function judgedOd(od, odFlag) {
    if (odFlag === "EZ") {
        return od * 0.5;
    }
    if (odFlag === "HR") {
        return Math.min(10, od * 1.4);
    }
    return od;
}

/** HO: every long note becomes a tap at its head. */
export function holdOff(notes) {
    return notes.map((note) => ({ t: note.t, col: note.col, end: -1 }));
}

/**
 * IN: in each column, the moments where a key goes down or up (a tap's time, a long note's head
 * and tail) are walked in order; each but the last starts a long note that is released one
 * release gap before the next moment. The gap is a quarter of the beat in force at that next
 * moment, and never more than half the distance, so no long note vanishes. The last moment of a
 * column stays a tap. Times are whole milliseconds, as the file format holds them.
 */
export function invert(notes, timing, keys) {
    const uninherited = timing.filter((point) => point.uninherited && point.beatLength > 0);
    const moments = Array.from({ length: keys }, () => []);
    for (const note of notes) {
        moments[note.col].push(note.t);
        if (note.end >= 0) {
            moments[note.col].push(note.end);
        }
    }
    const inverted = [];
    // The beat at each moment is read by one walk over the timing points per column.
    for (let col = 0; col < keys; ++col) {
        const times = moments[col];
        times.sort((a, b) => a - b);
        let point = 0;
        let beat = uninherited.length > 0 ? uninherited[0].beatLength : 500;
        const beatAt = (time) => {
            while (point < uninherited.length && uninherited[point].time <= time) {
                beat = uninherited[point].beatLength;
                ++point;
            }
            return beat;
        };
        let last = -Infinity;
        const distinct = [];
        for (const time of times) {
            if (time !== last) {
                distinct.push(time);
                last = time;
            }
        }
        for (let i = 0; i < distinct.length; ++i) {
            const head = distinct[i];
            if (i + 1 === distinct.length) {
                inverted.push({ t: head, col, end: -1 });
                break;
            }
            const next = distinct[i + 1];
            const distance = next - head;
            const gap = Math.min(beatAt(next) / 4, distance / 2);
            const tail = Math.round(next - gap);
            inverted.push({ t: head, col, end: tail > head ? tail : -1 });
        }
    }
    sortNotes(inverted);
    return inverted;
}

/** The chart's notes with the conversion applied, at the chart's own time. */
export function convertedNotes(chart, cvtFlag) {
    if (cvtFlag === "HO") {
        return holdOff(chart.notes);
    }
    if (cvtFlag === "IN") {
        return invert(chart.notes, chart.timing, chart.keys);
    }
    return chart.notes;
}

/** The notes at `rate`: every time divided by it. */
export function atRate(notes, rate) {
    if (rate === 1) {
        return notes;
    }
    return notes.map((note) => ({ t: note.t / rate, col: note.col, end: note.end >= 0 ? note.end / rate : -1 }));
}

/**
 * The .osu text the star rating reads: the original text when nothing was converted, else the
 * original header with the converted hit objects.
 */
export function convertedText(text, chart, notes) {
    if (notes === chart.notes) {
        return text;
    }
    const header = chart.hitObjectsAt >= 0 ? text.slice(0, chart.hitObjectsAt) : `${text}\n`;
    const lines = [header, "[HitObjects]\n"];
    for (const note of notes) {
        const x = Math.floor(((2 * note.col + 1) * 256) / chart.keys);
        lines.push(note.end >= 0
            ? `${x},192,${note.t},128,0,${note.end}:0:0:0:0:\n`
            : `${x},192,${note.t},1,0,0:0:0:0:\n`);
    }
    return lines.join("");
}
