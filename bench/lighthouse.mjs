#!/usr/bin/env node
// The first visit as the auditor sees it: Lighthouse (npm, a devDependency) on the browser build,
// mobile form factor with its default throttling (slow 4G, a processor 4x slower), in the
// system's chromium (CHROME_PATH, else the one on PATH), headless.
//   node bench/lighthouse.mjs [RUNS]        (after scripts/build-web.sh; default 3 runs)
// LONG_URLS=1 names the script of each long task; DECKMARCH_AUDIT_NO_GPU=1 composites without a
// GPU (below).
// Prints each run's figures and their medians, and the machine's load average before and after.
// The bytes before the menu are everything the page fetched but the packages it fetches while
// the menu is up (build-web/packages.json says which).
// Not part of the suite: the scores follow the machine's load.
import { readFileSync } from "node:fs";
import { loadavg } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import lighthouse from "lighthouse";
import * as chromeLauncher from "chrome-launcher";

import { serve } from "../scripts/serve-web.mjs";
import { findChromium } from "../tests/web/chromium.mjs";

const site = process.env.DECKMARCH_WEB_SITE || join(dirname(fileURLToPath(import.meta.url)), "..", "build-web");
const runs = Number(process.argv[2] || 3);
// The packages after the menu's: the page fetches those up to the one listing the menu's scene
// before the menu starts, the others while it is up.
let later = new Set();
try {
  const packages = JSON.parse(readFileSync(join(site, "packages.json"), "utf8")).packages;
  later = new Set(packages.slice(packages.findIndex((p) => p.scenes.includes("MenuScene")) + 1).map((p) => p.file));
} catch {} // a build without packages: everything comes before the menu

// How the page is composited. A phone's browser composites on its GPU, away from the page's
// thread; so does chromium here on SwiftShader (a GPU in software, in the GPU process), as the
// browser tests do: the default. DECKMARCH_AUDIT_NO_GPU=1 runs the auditor's own headless form,
// --disable-gpu, which composites in the page's process and reads every WebGL frame back on the
// page's thread (28 ms a frame on its 412 x 823 page at pixel ratio 1.75 here, against 0.3 ms on
// SwiftShader): the auditor counts each such frame as blocking, which no phone does.
const noGpu = Boolean(process.env.DECKMARCH_AUDIT_NO_GPU);
const gpu = noGpu ? ["--disable-gpu"] : ["--use-angle=swiftshader", "--enable-unsafe-swiftshader"];
console.log(noGpu ? "composited without a GPU (--disable-gpu)" : "composited on SwiftShader (as a phone's GPU would)");
const flags = ["--headless=new", ...gpu, "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync"];
if (process.getuid?.() === 0) flags.push("--no-sandbox");

const load = () => loadavg().map((l) => l.toFixed(1)).join(", ");
console.log(`load average before: ${load()}`);
const server = await serve(site, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const rows = [];
try {
  for (let run = 0; run < runs; ++run) {
    const chrome = await chromeLauncher.launch({ chromePath: process.env.CHROME_PATH || findChromium(), chromeFlags: flags });
    try {
      const { lhr } = await lighthouse(url, { port: chrome.port, output: "json", logLevel: "error", onlyCategories: ["performance", "accessibility"] });
      const audit = (id) => lhr.audits[id]?.numericValue ?? NaN;
      const requests = lhr.audits["network-requests"]?.details?.items ?? [];
      const bytes = (keep) => requests.filter(keep).reduce((sum, r) => sum + (r.transferSize || 0), 0);
      const file = (r) => new URL(r.url).pathname.slice(1);
      const row = {
        performance: lhr.categories.performance.score,
        accessibility: lhr.categories.accessibility.score,
        "first contentful paint (s)": audit("first-contentful-paint") / 1000,
        "largest contentful paint (s)": audit("largest-contentful-paint") / 1000,
        "speed index (s)": audit("speed-index") / 1000,
        "time to interactive (s)": audit("interactive") / 1000,
        "total blocking time (s)": audit("total-blocking-time") / 1000,
        "bytes before the menu (MB)": bytes((r) => !later.has(file(r))) / 1e6,
        "bytes in all (MB)": bytes(() => true) / 1e6,
      };
      const failed = Object.values(lhr.audits).filter((a) => a.score === 0 && lhr.categories.accessibility.auditRefs.some((r) => r.id === a.id));
      rows.push(row);
      console.log(`run ${run + 1}: ` + Object.entries(row).map(([k, v]) => `${k} ${v.toFixed(2)}`).join(", "));
      for (const a of failed) console.log(`  accessibility: ${a.id}: ${a.title}`);
      const long = (lhr.audits["long-tasks"]?.details?.items ?? []).slice(0, 8);
      if (long.length) console.log("  longest tasks (ms at, ms long): " + long.map((t) => `${Math.round(t.startTime)} ${Math.round(t.duration)}${process.env.LONG_URLS ? " " + t.url : ""}`).join(", "));
    } finally {
      await chrome.kill();
    }
  }
} finally {
  server.close();
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
console.log(`median of ${rows.length}:`);
for (const key of Object.keys(rows[0] ?? {})) console.log(`  ${key.padEnd(28)} ${median(rows.map((r) => r[key])).toFixed(2)}`);
console.log(`load average after: ${load()}`);
