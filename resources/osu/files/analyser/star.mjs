// The official-style star rating, from rosu-pp-js: the chart as converted by the options, at the
// chosen rate as its clock rate. The same call runs in the page's worker and under node.

/** The star rating of the .osu `text` at `rate`; throws when rosu-pp-js cannot read the chart. */
export function starRating(rosu, text, rate) {
    const map = new rosu.Beatmap(text);
    try {
        const difficulty = new rosu.Difficulty({ clockRate: rate });
        try {
            const attributes = difficulty.calculate(map);
            try {
                return attributes.stars;
            } finally {
                attributes.free();
            }
        } finally {
            difficulty.free();
        }
    } finally {
        map.free();
    }
}
