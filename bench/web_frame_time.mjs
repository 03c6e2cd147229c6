#!/usr/bin/env node
// Frame time of the browser build in the system's headless chromium (WebGL 2 on SwiftShader, the
// processor's rasteriser), a fight played by the automatic player on a phone-sized page:
//   node bench/web_frame_time.mjs [SECONDS]        (after scripts/build-web.sh)
// For each pixel ratio: the interval between the page's frames (what a player sees, drawing
// included) and the time the game's own step takes (Engine::Tick), mean and 95th percentile.
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { open, play } from "../tests/web/chromium.mjs";

const site = process.env.DECKMARCH_WEB_SITE || join(dirname(fileURLToPath(import.meta.url)), "..", "build-web");
const seconds = Number(process.argv[2] || 5);
const stats = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mean = values.reduce((a, b) => a + b, 0) / Math.max(1, values.length);
  return `${mean.toFixed(1)} ms mean, ${(sorted[Math.floor(sorted.length * 0.95)] ?? 0).toFixed(1)} ms p95`;
};

const session = await open(site);
try {
  for (const ratio of [1, 2, 3]) {
    const page = await play(session, "?scene=FightScene&seed=4&autoplay", { width: 390, height: 844, ratio });
    await new Promise((done) => setTimeout(done, 2000)); // past the fight's opening
    const { intervals, ticks } = await page.evaluate(
      (ms) => new Promise((done) => {
        const times = [];
        const first = deckmarch.frames.length;
        const step = (now) => {
          times.push(now);
          if (now - times[0] < ms) requestAnimationFrame(step);
          else done({ intervals: times.slice(1).map((t, i) => t - times[i]), ticks: deckmarch.frames.slice(first) });
        };
        requestAnimationFrame(step);
      }),
      seconds * 1000,
    );
    console.log(`fight, 390 x 844 at pixel ratio ${ratio}: frames ${stats(intervals)}; game step ${stats(ticks)} (${intervals.length} frames)`);
    await page.close();
  }
} finally {
  await session.close();
}
