// Reads a whole .osu text into the parts the analyser uses: the mode, the metadata, the judged
// difficulty, the timing points and the mania notes (column, start, end). Every pass is one walk
// over the text.

/** Key counts the analyser takes. */
export const MIN_KEYS = 1;
export const MAX_KEYS = 18;

/** A chart that cannot be analysed; the message is what the host maps for the user. */
export class ChartError extends Error {}

const SECTION = /^\[(\w+)\]\s*$/;

function headerValue(line) {
    const colon = line.indexOf(":");
    return colon < 0 ? null : [line.slice(0, colon).trim(), line.slice(colon + 1).trim()];
}

/** `value` rounded to the nearest whole number, a tie to the even one (4.5 is 4, 5.5 is 6). */
function roundHalfEven(value) {
    const rounded = Math.round(value);
    return Math.abs(value % 1) === 0.5 && rounded % 2 !== 0 ? rounded - 1 : rounded;
}

function positiveId(text) {
    if (!/^\d{1,15}$/.test(text)) {
        return null;
    }
    const id = Number(text);
    return id > 0 ? id : null;
}

/**
 * The chart of `text`: { mode, meta, od, keys, timing, notes, hitObjectsAt }.
 * notes: { t, col, end } sorted by time then column, end -1 for a tap; times in the file's ms.
 * timing: { time, beatLength, uninherited } in file order. hitObjectsAt: the offset of the
 * "[HitObjects]" line (the text before it is the chart's header), -1 when there is none.
 * Throws ChartError for a chart of another mode, an unsupported key count or no notes.
 */
export function parseChart(text) {
    const meta = {
        artist: "", artistUnicode: "", title: "", titleUnicode: "", version: "", creator: "",
        beatmapId: null, beatmapSetId: null,
    };
    let mode = 0;
    let circleSize = "5";
    let od = 5;
    const timing = [];
    const raw = [];
    let section = "";
    let hitObjectsAt = -1;
    let start = text.charCodeAt(0) === 0xfeff ? 1 : 0;
    while (start < text.length) {
        let end = text.indexOf("\n", start);
        if (end < 0) {
            end = text.length;
        }
        const lineStart = start;
        let line = text.slice(start, end);
        start = end + 1;
        if (line.endsWith("\r")) {
            line = line.slice(0, -1);
        }
        if (line.length === 0 || line.startsWith("//")) {
            continue;
        }
        if (line.charCodeAt(0) === 0x5b /* [ */) {
            const match = SECTION.exec(line);
            if (match) {
                section = match[1];
                if (section === "HitObjects" && hitObjectsAt < 0) {
                    hitObjectsAt = lineStart;
                }
                continue;
            }
        }
        switch (section) {
        case "General": {
            const pair = headerValue(line);
            if (pair && pair[0] === "Mode") {
                mode = Number(pair[1]);
            }
            break;
        }
        case "Metadata": {
            const pair = headerValue(line);
            if (!pair) {
                break;
            }
            const [key, value] = pair;
            switch (key) {
            case "Title": meta.title = value; break;
            case "TitleUnicode": meta.titleUnicode = value; break;
            case "Artist": meta.artist = value; break;
            case "ArtistUnicode": meta.artistUnicode = value; break;
            case "Creator": meta.creator = value; break;
            case "Version": meta.version = value; break;
            case "BeatmapID": meta.beatmapId = positiveId(value); break;
            case "BeatmapSetID": meta.beatmapSetId = positiveId(value); break;
            default: break;
            }
            break;
        }
        case "Difficulty": {
            const pair = headerValue(line);
            if (pair && pair[0] === "CircleSize") {
                circleSize = pair[1];
            } else if (pair && pair[0] === "OverallDifficulty") {
                const value = Number(pair[1]);
                if (Number.isFinite(value)) {
                    od = value;
                }
            }
            break;
        }
        case "TimingPoints": {
            const fields = line.split(",");
            const time = Number(fields[0]);
            const beatLength = Number(fields[1]);
            if (!Number.isFinite(time) || !Number.isFinite(beatLength)) {
                break;
            }
            // Older files have no "uninherited" field: a negative beat length marks a scroll-speed point.
            const uninherited = fields.length > 6 ? fields[6].trim() !== "0" : beatLength >= 0;
            timing.push({ time, beatLength, uninherited });
            break;
        }
        case "HitObjects":
            raw.push(line);
            break;
        default:
            break;
        }
    }
    if (mode !== 3) {
        throw new ChartError(`Beatmap mode is not mania (mode ${String(mode)})`);
    }
    const keysValue = Number(circleSize);
    // A tie goes to the even count, as the app's own header reader and the game round it.
    const keys = Number.isFinite(keysValue) ? roundHalfEven(keysValue) : NaN;
    if (!(keys >= MIN_KEYS && keys <= MAX_KEYS)) {
        throw new ChartError(`不支持的键数 ${Number.isFinite(keys) ? String(keys) : circleSize}`);
    }
    const notes = [];
    for (const line of raw) {
        const fields = line.split(",");
        if (fields.length < 4) {
            continue;
        }
        const x = Number(fields[0]);
        const t = Number(fields[2]);
        const type = Number(fields[3]);
        if (!Number.isFinite(x) || !Number.isFinite(t) || !Number.isFinite(type)) {
            continue;
        }
        const col = Math.min(keys - 1, Math.max(0, Math.floor((x * keys) / 512)));
        let end = -1;
        if ((type & 128) !== 0 && fields.length > 5) {
            const tail = Number(fields[5].split(":")[0]);
            if (Number.isFinite(tail) && tail > t) {
                end = tail;
            }
        }
        notes.push({ t, col, end });
    }
    if (notes.length === 0) {
        throw new ChartError("Empty beatmap: no hit objects");
    }
    sortNotes(notes);
    return { mode, meta, od, keys, timing, notes, hitObjectsAt };
}

/** Sorts by time, then column; charts are nearly always in order already, which one walk sees. */
export function sortNotes(notes) {
    for (let i = 1; i < notes.length; ++i) {
        const a = notes[i - 1];
        const b = notes[i];
        if (a.t > b.t || (a.t === b.t && a.col > b.col)) {
            notes.sort((p, q) => p.t - q.t || p.col - q.col);
            return;
        }
    }
}
