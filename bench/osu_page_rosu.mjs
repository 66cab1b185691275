// rosu-pp-js's star rating alone, under node, for osu_page_bench: reads the chart file (argument
// 1) and the rate (argument 2), rates it a few times warm and prints the median milliseconds.

import { readFileSync } from "node:fs";
import { createRequire } from "node:module";

import { starRating } from "../resources/osu/files/analyser/star.mjs";

const rosu = createRequire(import.meta.url)(process.env.ROSU_PP_JS);
const text = readFileSync(process.argv[2], "utf8");
const rate = Number(process.argv[3]);
starRating(rosu, text, rate);
const times = [];
for (let i = 0; i < 5; ++i) {
    const started = performance.now();
    starRating(rosu, text, rate);
    times.push(performance.now() - started);
}
times.sort((a, b) => a - b);
process.stdout.write(`${times[2]}\n`);
