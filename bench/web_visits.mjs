#!/usr/bin/env node
// A player's visits to the browser build, in the system's headless chromium on a phone-sized page
// (390 x 844 at pixel ratio 2), each run in a browser profile of its own: the first visit, then
// two more once the service worker keeps the site. For each: what the server sent (requests and
// bytes as sent, by file), and the time from the page's start to the game's first frame.
//   node bench/web_visits.mjs [RUNS]        (after scripts/build-web.sh; default 3 runs)
// Prints each run and the medians. No network throttling: the start time is the page's own work.
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { open } from "../tests/web/chromium.mjs";

const site = process.env.DECKMARCH_WEB_SITE || join(dirname(fileURLToPath(import.meta.url)), "..", "build-web");
const runs = Number(process.argv[2] || 3);
const viewport = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

const session = await open(site);
const sent = [];
session.server.on("request", (req, res) => {
  const file = new URL(req.url, "http://127.0.0.1").pathname.slice(1) || "index.html";
  const writeHead = res.writeHead;
  res.writeHead = (status, headers) => {
    sent.push({ file: status === 200 ? file : `${file}(${status})`, bytes: Number(headers?.["Content-Length"] ?? 0) });
    return writeHead.call(res, status, headers);
  };
});

// One visit on a new page of the profile: the first frame's time, and what the server sent
// until every package is unpacked and the page has settled for a second.
async function visit(context) {
  const page = await context.newPage();
  await page.setViewport(viewport);
  const from = sent.length;
  await page.goto(session.url + "?scene=MenuScene&seed=4");
  await page.waitForFunction(() => window.deckmarch?.started, { timeout: 120000, polling: "raf" });
  const firstFrame = await page.evaluate(() => window.deckmarch.startedAt ?? performance.now());
  await page.waitForFunction(() => deckmarch.packages.list().every((p) => p.unpacked), { timeout: 120000 });
  await page.waitForFunction(() => navigator.serviceWorker.controller, { timeout: 60000 });
  await new Promise((done) => setTimeout(done, 1000));
  await page.close();
  const mine = sent.slice(from);
  return { firstFrame, requests: mine.length, bytes: mine.reduce((s, r) => s + r.bytes, 0), files: mine.map((r) => r.file).join(" ") };
}

const rows = [];
try {
  for (let run = 0; run < runs; ++run) {
    const context = await session.browser.createBrowserContext();
    try {
      const row = [];
      for (const name of ["first", "second", "third"]) {
        const v = await visit(context);
        row.push(v);
        console.log(`run ${run + 1}, ${name} visit: first frame at ${v.firstFrame.toFixed(0)} ms; ${v.requests} requests, ${(v.bytes / 1024).toFixed(1)} KB sent (${v.files})`);
      }
      rows.push(row);
    } finally {
      await context.close();
    }
  }
} finally {
  await session.close();
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
console.log(`median of ${rows.length}:`);
["first", "second", "third"].forEach((name, i) =>
  console.log(`  ${name} visit: first frame at ${median(rows.map((r) => r[i].firstFrame)).toFixed(0)} ms; ` +
              `${median(rows.map((r) => r[i].requests))} requests, ${(median(rows.map((r) => r[i].bytes)) / 1024).toFixed(1)} KB sent`));
