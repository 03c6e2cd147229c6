// The system's chromium, headless, driven through puppeteer-core (no browser of its own), with
// the browser build served on 127.0.0.1. Shared by the browser tests and bench/web_frame_time.mjs.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

import { serve } from "../../scripts/serve-web.mjs";

// CHROMIUM names the browser; else the first of these on PATH. Null when there is none.
export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {}
  }
  return null;
}

// Starts the browser and the server (`options` go to the server: serve-web.mjs); `close` ends both.
export async function open(site, options = {}) {
  const { default: puppeteer } = await import("puppeteer-core");
  const server = await serve(site, 0, options);
  const profile = mkdtempSync(join(tmpdir(), "deckmarch-chromium-"));
  const args = [
    "--headless=new",
    // WebGL 2 on the processor: there is no graphics card to use.
    "--use-angle=swiftshader",
    "--enable-unsafe-swiftshader",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--autoplay-policy=user-gesture-required",
    `--user-data-dir=${profile}`,
  ];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: findChromium(), args, headless: true, userDataDir: profile });
  return {
    browser,
    server,
    url: `http://127.0.0.1:${server.address().port}/`,
    async close() {
      await browser.close();
      server.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A page of this size (CSS pixels) and pixel ratio, with touch, at `query` of the site; resolves
// once the game has drawn its first frame.
export async function play(session, query, { width, height, ratio = 1, touch = true }) {
  const page = await session.browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: ratio, isMobile: touch, hasTouch: touch });
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  await page.goto(session.url + query);
  await page.waitForFunction(() => window.deckmarch.started, { timeout: 60000 });
  page.errors = errors;
  return page;
}
