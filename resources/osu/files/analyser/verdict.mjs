// The verdict fields of each algorithm id: diffLines, level, numericDifficulty, numericHint and,
// on 6K, sixKConst. Every id is bound to one of our estimators; "Mixed" picks one by a fixed rule.

import { round } from "./rows.mjs";

/** The ids the user picks, in the options panel's order. */
export const ALGORITHMS = Object.freeze(["Mixed", "Korvo", "Quorin", "Azusa", "Roxy", "Companella"]);

/** Level names, 0 to 5. */
export const TIERS = Object.freeze(["入门", "初级", "中级", "高级", "专家", "极限"]);

/** The level: how many of the five thresholds `value` reaches. */
function levelOf(value, thresholds) {
    let level = 0;
    for (const threshold of thresholds) {
        if (value >= threshold) {
            ++level;
        }
    }
    return level;
}

function text(value) {
    return value.toFixed(2);
}

/**
 * The estimators, by id. Each reads the measures computed once per chart and options and gives
 * its value, the line that shows it, its five level thresholds and its value on the star scale
 * (for the 6K constant); a value of null means the estimator has nothing for this chart.
 */
export const ESTIMATORS = Object.freeze({
    // Key-normalised density (notes per second).
    Korvo: {
        value: (m) => m.density,
        line: (v) => `密度 ${text(v)}`,
        thresholds: [4, 7, 10, 14, 18],
        star: (v) => v / 3,
    },
    // Our MSD-style overall.
    Quorin: {
        value: (m) => m.msd,
        line: (v) => `MSD ${text(v)}`,
        thresholds: [10, 15, 20, 26, 32],
        star: (v) => v / 4.5,
    },
    // The 0–15 Interlude rating.
    Azusa: {
        value: (m) => m.interlude,
        line: (v) => `Lv.${text(v)}`,
        thresholds: [3, 5, 7, 9, 11],
        star: (v) => (v * 10) / 15,
    },
    // The official-style star rating.
    Roxy: {
        value: (m) => m.star,
        line: (v) => `★ ${text(v)}`,
        thresholds: [2, 3, 4, 5.3, 6.5],
        star: (v) => v,
    },
    // The star rating weighted by the patterns: jacks, chordjacks and long notes raise it.
    Companella: {
        value: (m) => (m.star === null ? null : m.star * (1 + 0.15 * m.share.jack + 0.1 * m.share.chordjack + 0.1 * m.share.ln)),
        line: (v) => `谱型 ${text(v)}`,
        thresholds: [2, 3, 4, 5.3, 6.5],
        star: (v) => v,
    },
});

/**
 * "Mixed": Azusa when at least half the notes are long notes; else Quorin on 4K when the MSD is
 * there; else Roxy when the star rating is there; else Korvo.
 */
export function mixedChoice(m) {
    if (m.lnRatio >= 0.5 && m.interlude !== null) {
        return "Azusa";
    }
    if (m.keys === 4 && m.msd !== null) {
        return "Quorin";
    }
    return m.star !== null ? "Roxy" : "Korvo";
}

/** The verdict fields of `algorithm` (one of ALGORITHMS) over the measures `m`. */
export function verdict(algorithm, m) {
    const actual = algorithm === "Mixed" ? mixedChoice(m) : algorithm;
    const estimator = ESTIMATORS[actual];
    const value = estimator.value(m);
    const fields = { actualAlgorithm: actual };
    if (value === null || !Number.isFinite(value)) {
        fields.level = 0;
        fields.numericHint = "不可用";
        fields.diffLines = [actual === "Quorin" ? "MSD 不可用" : "暂无估值"];
        return fields;
    }
    const level = levelOf(value, estimator.thresholds);
    fields.diffLines = [estimator.line(value), TIERS[level]];
    fields.level = level;
    fields.numericDifficulty = round(value, 4);
    fields.numericHint = TIERS[level];
    if (m.keys === 6) {
        // On the 6K scale a constant of x stands for 1 + (x − 5) / 2 stars.
        fields.sixKConst = round(Math.max(1, 5 + 2 * (estimator.star(value) - 1)), 2);
    }
    return fields;
}
