// The star rating of rosu-pp-js under node for charts the page also rated: reads a JSON list of
// { file, rate, cvtFlag } (argument 1), converts each chart as the page does and prints the JSON
// list of the ratings (null where rosu-pp-js refused the chart).

import { readFileSync } from "node:fs";

import { parseChart } from "../../../../resources/osu/files/analyser/chart.mjs";
import { convertedNotes, convertedText } from "../../../../resources/osu/files/analyser/convert.mjs";
import { starRating } from "../../../../resources/osu/files/analyser/star.mjs";
import { loadRosu } from "./charts.mjs";

const rosu = loadRosu();
const cases = JSON.parse(readFileSync(process.argv[2], "utf8"));
const stars = cases.map(({ file, rate, cvtFlag }) => {
    const text = readFileSync(file, "utf8");
    const chart = parseChart(text);
    try {
        return starRating(rosu, convertedText(text, chart, convertedNotes(chart, cvtFlag)), rate);
    } catch {
        return null;
    }
});
process.stdout.write(`${JSON.stringify(stars)}\n`);
