// One analysis: the chart read and converted by the options, every measure computed once per
// chart and options, then the verdict of the chosen algorithm. The result is strict JSON for the
// host's record: integers where it wants integers, finite numbers only, no null anywhere.

import { ChartError, parseChart } from "./chart.mjs";
import { MAX_RATE, MIN_RATE, atRate, convertedNotes, convertedText, judgedOd } from "./convert.mjs";
import { density, etterna, graph, hasScrollChanges, interlude, isVibro, modeShares, patterns } from "./estimators.mjs";
import { SHAPE, buildRows, round, shapes } from "./rows.mjs";
import { starRating } from "./star.mjs";
import { ALGORITHMS, verdict } from "./verdict.mjs";

/** The engine's name in every result. */
export const ENGINE = "Scorvane analyser 1 (rosu-pp-js 3.1.0)";

/** The page stops an analysis that runs longer than this (ms), well inside the host's limit. */
export const BUDGET_MS = 60000;

/** Thrown when the budget is overrun; its text carries "timeout", which the host maps. */
export class BudgetError extends Error {}

function normalisedOptions(algorithm, options) {
    const o = options || {};
    const rate = typeof o.speedRate === "number" && o.speedRate >= MIN_RATE && o.speedRate <= MAX_RATE ? o.speedRate : 1;
    return {
        algorithm: ALGORITHMS.includes(algorithm) ? algorithm : "Mixed",
        rate,
        odFlag: o.odFlag === "EZ" || o.odFlag === "HR" ? o.odFlag : null,
        cvtFlag: o.cvtFlag === "HO" || o.cvtFlag === "IN" ? o.cvtFlag : null,
        etternaVersion: typeof o.etternaVersion === "string" ? o.etternaVersion : "0.72.3",
    };
}

/**
 * Everything but the verdict, for one chart text and options: { fields, measures }. `rosu` is
 * the rosu-pp-js module (or null when it could not be loaded); `tick` throws BudgetError once
 * the budget is gone.
 */
export function measure(rawText, options, rosu, tick) {
    const chart = parseChart(rawText);
    tick();
    const converted = convertedNotes(chart, options.cvtFlag);
    const notes = atRate(converted, options.rate);
    tick();
    const rows = buildRows(notes, chart.keys, tick);
    const shape = shapes(rows);
    tick();
    let holds = 0;
    for (const note of notes) {
        if (note.end >= 0) {
            ++holds;
        }
    }
    const lnRatio = holds / notes.length;
    const warnings = [];
    let star = null;
    if (rosu) {
        try {
            star = starRating(rosu, convertedText(rawText, chart, converted), options.rate);
        } catch (error) {
            warnings.push(`官方星级计算失败：${String(error && error.message ? error.message : error)}`);
        }
    } else {
        warnings.push("官方星级组件未能载入");
    }
    tick();
    const modes = modeShares(notes);
    const found = patterns(rows, shape, notes, tick);
    let msdResult;
    try {
        const { reason, ...values } = etterna(rows, shape, options.etternaVersion, tick);
        msdResult = values;
        if (values.junk) {
            warnings.push(`MSD junk: ${reason}`);
        }
    } catch (error) {
        if (error instanceof BudgetError) {
            throw error;
        }
        msdResult = { version: options.etternaVersion, error: String(error && error.message ? error.message : error) };
    }
    const interludeStar = interlude(rows, shape, tick);
    const curve = graph(rows, tick);
    tick();
    let jackNotes = 0;
    let chordjackNotes = 0;
    for (let i = 0; i < rows.length; ++i) {
        if (shape[i] === SHAPE.JACK) {
            jackNotes += rows.count[i];
        } else if (shape[i] === SHAPE.CHORDJACK) {
            chordjackNotes += rows.count[i];
        }
    }
    const top = msdResult.skills ? [...msdResult.skills].sort((a, b) => b.value - a.value)[0] : null;
    const fields = {
        engine: ENGINE,
        meta: {
            ...chart.meta,
            keys: chart.keys,
            od: round(judgedOd(chart.od, options.odFlag), 4),
            lnRatio: round(lnRatio, 4),
        },
        star,
        vibro: isVibro(rows),
        caption: `[${chart.keys}K]${found.length > 0 ? ` ${found[0].name.toLowerCase()}` : ""}`,
        modeTags: modes.shares,
        currentModeTag: modes.current,
        svTag: hasScrollChanges(chart.timing, converted),
        category: top && top.value > 0 ? top.name : null,
        patterns: found,
        etterna: msdResult,
        interludeStar,
        graph: curve,
        warnings,
    };
    const measures = {
        keys: chart.keys,
        lnRatio,
        star,
        msd: typeof msdResult.overall === "number" ? msdResult.overall : null,
        interlude: interludeStar,
        density: density(rows, shape),
        share: { jack: jackNotes / rows.notes, chordjack: chordjackNotes / rows.notes, ln: lnRatio },
    };
    return { fields, measures };
}

const INTEGER_KEYS = new Set(["elapsedMs", "level", "keys", "beatmapId", "beatmapSetId"]);

/**
 * `value` as strict JSON: members that are null, undefined or not finite are left out, lists
 * lose their null entries and hold 0 for a number that is not finite, integer members are whole.
 */
export function strict(value) {
    if (Array.isArray(value)) {
        const out = [];
        for (const item of value) {
            if (typeof item === "number") {
                out.push(Number.isFinite(item) ? item : 0);
            } else if (item !== null && item !== undefined) {
                out.push(strict(item));
            }
        }
        return out;
    }
    if (value !== null && typeof value === "object") {
        const out = {};
        for (const [key, member] of Object.entries(value)) {
            if (member === null || member === undefined || (typeof member === "number" && !Number.isFinite(member))) {
                continue;
            }
            if (INTEGER_KEYS.has(key) && typeof member === "number") {
                out[key] = Math.trunc(member);
            } else {
                out[key] = strict(member);
            }
        }
        return out;
    }
    return value;
}

/**
 * The analyser with a one-entry memory: asking again for the same chart and options (another
 * algorithm, say) reuses the measures. `now` gives milliseconds; `rosu` may be null.
 */
export class Analyser {
    constructor(rosu, now, budgetMs = BUDGET_MS) {
        this.rosu = rosu;
        this.now = now;
        this.budgetMs = budgetMs;
        this.last = null;
    }

    /** The result object of one request, or a thrown Error whose message the host maps. */
    analyse(rawText, algorithm, options) {
        const started = this.now();
        const deadline = started + this.budgetMs;
        const tick = () => {
            if (this.now() > deadline) {
                throw new BudgetError(`Analysis timeout: over the page's budget of ${this.budgetMs} ms`);
            }
        };
        if (typeof rawText !== "string") {
            throw new ChartError("Empty beatmap: no text");
        }
        const o = normalisedOptions(algorithm, options);
        const key = JSON.stringify([o.rate, o.odFlag, o.cvtFlag, o.etternaVersion]);
        let measured;
        if (this.last && this.last.key === key && this.last.text === rawText) {
            measured = this.last.measured;
        } else {
            this.last = null;
            measured = measure(rawText, o, this.rosu, tick);
            this.last = { key, text: rawText, measured };
        }
        const result = {
            ...measured.fields,
            selectedAlgorithm: o.algorithm,
            ...verdict(o.algorithm, measured.measures),
        };
        result.elapsedMs = Math.round(this.now() - started);
        return strict(order(result));
    }
}

const ORDER = ["engine", "elapsedMs", "meta", "selectedAlgorithm", "actualAlgorithm", "star", "sixKConst", "diffLines",
    "level", "numericDifficulty", "numericHint", "vibro", "caption", "modeTags", "currentModeTag", "svTag", "category",
    "patterns", "etterna", "interludeStar", "graph", "errors", "warnings"];

/** The members in the record's order, so two results read alike. */
function order(result) {
    const out = {};
    for (const key of ORDER) {
        if (key in result) {
            out[key] = result[key];
        }
    }
    return out;
}
