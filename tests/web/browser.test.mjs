// The browser build in the system's headless chromium, held as a phone: it loads, draws, follows
// rotation, and is played by touch (CDP touch events, as a finger gives them) from the menu
// through the map into a fight, on one page as a player would. Screenshots of the menu, the map
// and the fight, upright (390 x 844) and sideways (844 x 390), go to build-web/screenshots/, or
// to the folder DECKMARCH_SCREENSHOTS names (docs/ for the README's pictures).
//   node --test tests/web/     (after scripts/build-web.sh)
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { findChromium, open, play } from "./chromium.mjs";
import { serve } from "../../scripts/serve-web.mjs";

const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const site = process.env.DECKMARCH_WEB_SITE || join(root, "build-web");
const shots = process.env.DECKMARCH_SCREENSHOTS || join(site, "screenshots");
const upright = { width: 390, height: 844, ratio: 2 };
const sideways = { width: 844, height: 390, ratio: 2 };
// Upright at pixel ratio 1, for the tests that look neither at the pictures nor at the ratio: the
// software renderer draws a quarter of the pixels (the browser tests' time goes to drawing).
const uprightLight = { ...upright, ratio: 1 };

const missing = !findChromium()
  ? "no chromium found (install it with scripts/install-deps.sh, or name it in CHROMIUM)"
  : !existsSync(join(site, "deckmarch.wasm"))
    ? `no browser build in ${site} (scripts/build-web.sh makes it)`
    : null;
if (missing) console.log(`# browser tests skipped: ${missing}`);

let session;
before(async () => {
  if (missing) return;
  mkdirSync(shots, { recursive: true });
  session = await open(site);
});
after(async () => session?.close());

const frames = (page, n = 2) =>
  page.evaluate(
    (n) => new Promise((done) => {
      const step = () => (--n <= 0 ? done() : requestAnimationFrame(step));
      requestAnimationFrame(step);
    }),
    n,
  );
const lines = (page) => page.evaluate(() => deckmarch.log.map((l) => l.text));
const errors = (page) => page.evaluate(() => deckmarch.log.filter((l) => l.level === "error").map((l) => l.text));
const nodes = (page, prefix) => page.evaluate((p) => deckmarch.nodes(p), prefix);
const canvasSize = (page) =>
  page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
const onScreen = (n, size) => n.x >= 0 && n.y >= 0 && n.x <= size.width && n.y <= size.height;

// The first of the nodes so named that is on the page, once there is one.
async function waitFor(page, prefix, size) {
  for (let tries = 0; tries < 100; ++tries) {
    const found = (await nodes(page, prefix)).find((n) => onScreen(n, size));
    if (found) return found;
    await frames(page, 5);
  }
  assert.fail(`"${prefix}" never showed on the page`);
}

// One finger: down at the first point, through the others, up at the last, a frame apart.
async function touch(page, points) {
  const cdp = await page.createCDPSession();
  const at = ([x, y]) => ({ touchPoints: [{ x, y, id: 1 }] });
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", ...at(points[0]) });
  for (const p of points.slice(1)) {
    await frames(page);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", ...at(p) });
  }
  await frames(page);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await frames(page, 3);
  await cdp.detach();
}
const tap = (page, node) => touch(page, [[node.x, node.y]]);

// The play line and the cards below it once they have stopped moving (dealt, or back in the
// hand), at least `count` of them.
async function settledHand(page, count = 1) {
  for (let tries = 0, last = ""; tries < 300; ++tries) {
    await frames(page, 10);
    const [line] = await nodes(page, "HSpliter");
    const cards = (await nodes(page, "Card ")).filter((c) => c.y > (line?.y ?? 0));
    const now = JSON.stringify(cards);
    if (cards.length >= count && now === last) return { line, cards };
    last = now;
  }
  assert.fail(`the hand never settled with ${count} cards or more`);
}

const showing = (page, prefix, size) => async () => (await nodes(page, prefix)).some((n) => onScreen(n, size));

// Taps the node so named, as a player taps again what did not answer, until `done` holds: a tap
// that lands while the game is still moving (a panel closing, the camera flying) is ignored by it.
// With `exact`, only a node of that very name is tapped.
async function tapUntil(page, prefix, size, done, what, exact = false) {
  for (let tries = 0; tries < 200; ++tries) {
    if (await done()) return;
    if (tries % 20 === 0) {
      const node = (await nodes(page, prefix)).find((n) => (!exact || n.name === prefix) && onScreen(n, size));
      if (node) await tap(page, node);
    }
    await frames(page, 5);
  }
  assert.fail(`${what} never happened`);
}

// From the map's first frames to the first point's fight, by taps, until `started` holds.
async function toFight(page, started) {
  const noButton = async () => !(await showing(page, "Button", upright)());
  await tapUntil(page, "Button", upright, noButton, "the welcome panel closing");
  await tapUntil(page, "Greenhollow", upright, showing(page, "Button", upright), "the island's panel after its selection");
  await tapUntil(page, "Button", upright, noButton, "the island's panel closing");
  // The point shows its fight first; FIGHT starts it.
  const fightCard = async () => (await nodes(page, "Fight")).some((n) => n.name === "Fight" && onScreen(n, upright));
  await tapUntil(page, "Point 1", upright, async () => (await fightCard()) || (await started()), "the fight card of the island's first point");
  await tapUntil(page, "Fight", upright, started, "the fight at the island's first point", true);
}

// A card dragged from the hand to above the play line.
const drag = (page, card, line) =>
  touch(page, [[card.x, card.y], ...[0.25, 0.5, 0.75, 1].map((f) => [card.x, card.y + (line.y - 60 - card.y) * f])]);

// The phone turned: the canvas follows at once, at the device's pixel ratio.
async function turn(page, size) {
  await page.setViewport({ width: size.width, height: size.height, deviceScaleFactor: size.ratio, isMobile: true, hasTouch: true });
  await page.waitForFunction(
    (w, h) => document.getElementById("canvas").width === w && document.getElementById("canvas").height === h,
    { timeout: 10000 },
    size.width * size.ratio,
    size.height * size.ratio,
  );
  await frames(page, 30);
}

// Both ways of holding the phone, ending upright.
async function screenshots(page, name) {
  await page.screenshot({ path: join(shots, `web-${name}-upright.png`) });
  await turn(page, sideways);
  await page.screenshot({ path: join(shots, `web-${name}-sideways.png`) });
  await turn(page, upright);
}

test("a campaign by touch: the menu, the map and a fight, upright and sideways", { skip: missing || false, timeout: 300000 }, async (t) => {
  const page = await play(session, "?scene=MenuScene&seed=4", upright);

  await t.test("the menu fills the screen both ways, and a tap on Play counts once", async () => {
    await frames(page, 30);
    assert.deepEqual(await canvasSize(page), [780, 1688], "the canvas is drawn at the device's pixel ratio");
    assert.ok((await lines(page)).includes('Scene "MenuScene" loaded'));
    await screenshots(page, "menu");

    const button = await waitFor(page, "Play", upright);
    const before = (await lines(page)).length;
    await tap(page, button);
    await page.waitForFunction(() => deckmarch.log.some((l) => l.text === 'Scene "MapScene" loaded'), { timeout: 30000 });
    const added = (await lines(page)).slice(before);
    assert.equal(new Set(added).size, added.length, `one tap, one effect: ${added.join(" | ")}`);
    assert.ok(added.includes("Sound starts on the first touch of the page"), "sound waits for the first tap");
  });

  await t.test("the map, both ways, leads by taps to a fight", async () => {
    await frames(page, 60);  // past the fade from black
    await screenshots(page, "map");
    await toFight(page, showing(page, "Card ", upright));
    assert.ok((await lines(page)).includes('Scene "FightScene" loaded'));
  });

  await t.test("a card dragged above the line by a finger is played, upright and after turning sideways", async () => {
    // The whole settled hand, every card of it on the page. The cards arrive one by one and stand
    // still between two, and the turn keys wait for the last.
    const hand = async (size, count) => {
      const settled = await settledHand(page, count);
      for (const c of settled.cards) assert.ok(onScreen(c, size), `${c.name} at ${c.x}, ${c.y} is on the page`);
      return settled;
    };
    let { line, cards } = await hand(upright, 5);
    assert.ok(line, "the fight has its play line");
    await frames(page, 60);
    await page.screenshot({ path: join(shots, "web-fight-upright.png") });

    const played = async (action) => {
      const before = (await lines(page)).length;
      await action();
      await frames(page, 20);
      return (await lines(page)).slice(before).filter((l) => l.startsWith("Card played: "));
    };
    // Keys work as on the desktop: R redraws the hand.
    const pressed = (await lines(page)).length;
    await page.keyboard.press("r");
    await frames(page, 5);
    assert.deepEqual((await lines(page)).slice(pressed).filter((l) => l === "redraw"), ["redraw"]);
    ({ line, cards } = await hand(upright, 5));

    // A tap on a card plays nothing; a drag above the line plays it, once.
    assert.deepEqual(await played(() => tap(page, cards[0])), []);
    assert.equal((await played(() => drag(page, cards[0], line))).length, 1);

    // Turned during the fight, the hand comes along onto the sideways screen.
    await turn(page, sideways);
    ({ line, cards } = await hand(sideways, 4));
    await page.screenshot({ path: join(shots, "web-fight-sideways.png") });
    assert.equal((await played(() => drag(page, cards[cards.length - 1], line))).length, 1, "sideways, a drag plays a card too");
  });

  assert.deepEqual(await errors(page), []);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("a card held with the mouse is let go when the button rises outside the canvas or the page loses focus", { skip: missing || false, timeout: 300000 }, async () => {
  const page = await play(session, "?scene=FightScene&seed=4", { width: 1280, height: 720, touch: false });
  const lose = {
    "a release outside the canvas": () => window.dispatchEvent(new MouseEvent("mouseup", { button: 0 })),
    "the page losing focus": () => window.dispatchEvent(new FocusEvent("blur")),
  };
  for (const [what, letGo] of Object.entries(lose)) {
    const { line, cards } = await settledHand(page, 5);
    const card = cards[0];
    await page.mouse.move(card.x, card.y);
    await frames(page);
    await page.mouse.down();
    await frames(page);
    await page.mouse.move(card.x, (card.y + line.y) / 2, { steps: 3 });
    await frames(page, 3);
    await page.evaluate(letGo);
    await frames(page, 3);
    // A stuck card would follow the pointer above the line.
    await page.mouse.move(card.x + 60, line.y - 120, { steps: 3 });
    await frames(page, 40);
    const [after] = (await nodes(page, "Card ")).filter((c) => c.name === card.name);
    assert.ok(after && after.y > line.y, `${what}: the card is back in the hand, not on the pointer`);
    await page.mouse.up();
    await page.mouse.move(10, 10);
    await frames(page, 40);
  }
  assert.deepEqual((await lines(page)).filter((l) => l.startsWith("Card played: ")), []);
  assert.deepEqual(await errors(page), []);
  await page.close();
});

test("by touch, upright: a long press shows a card enlarged and letting go puts it back; a tap on a pile shows its cards", { skip: missing || false, timeout: 300000 }, async () => {
  const page = await play(session, "?scene=FightScene&seed=4", uprightLight);
  const { cards } = await settledHand(page, 5);
  const card = cards[0];
  const zoomed = async () => (await nodes(page, "View")).length > 0;
  const cdp = await page.createCDPSession();
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: card.x, y: card.y, id: 1 }] });
  let shown = false;
  for (let tries = 0; tries < 60 && !shown; ++tries) {
    await frames(page, 3);
    shown = await zoomed();
  }
  assert.ok(shown, "a finger held still on a card shows it enlarged");
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
  await frames(page, 10);
  assert.equal(await zoomed(), false, "let go, the zoom goes");
  const { cards: after } = await settledHand(page, 5);
  assert.ok(after.some((c) => c.name === card.name), "the card is back in the hand");
  assert.deepEqual((await lines(page)).filter((l) => l.startsWith("Card played: ")), [], "nothing played");

  const sheet = async () => (await nodes(page, "Sheet")).length > 0;
  await tapUntil(page, "DrawPile", upright, sheet, "the draw pile's cards showing");
  await tap(page, { x: upright.width / 2, y: 70 });  // outside the box
  await frames(page, 5);
  assert.equal(await sheet(), false, "a tap outside closes it");
  assert.deepEqual(await errors(page), []);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("Quit on the menu ends the game and says so, since a page cannot close itself", { skip: missing || false, timeout: 300000 }, async () => {
  const page = await play(session, "?scene=MenuScene&seed=4", upright);
  await tap(page, await waitFor(page, "Quit", upright));
  await page.waitForFunction(() => deckmarch.ended, { timeout: 10000 });
  assert.match(await page.$eval("#status", (s) => getComputedStyle(s).display + " " + s.textContent), /^flex .*Reload the page/);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("on a slow network the menu is usable before the fight's package has arrived, and a fight asked for meanwhile plays once it has", { skip: missing || false, timeout: 300000 }, async () => {
  let release;
  const held = new Promise((done) => (release = done));
  const slow = await open(site, { hold: (name) => (name === "deckmarch-fight.data" ? held : null) });
  try {
    const page = await play(slow, "?scene=MenuScene&seed=4", uprightLight);
    const fight = () => page.evaluate(() => deckmarch.packages.list().find((p) => p.name === "fight"));
    const loaded = (scene) => page.evaluate((s) => deckmarch.log.filter((l) => l.text === `Scene "${s}" loaded`).length, scene);

    await tap(page, await waitFor(page, "Play", upright));
    await page.waitForFunction(() => deckmarch.log.some((l) => l.text === 'Scene "MapScene" loaded'), { timeout: 30000 });
    assert.equal((await fight()).unpacked, false, "the menu and the map came before the fight's package");

    // The point's fight waits on the loading screen for its package, however long it takes.
    const loadingBefore = await loaded("LoadingScene");
    await toFight(page, async () => (await loaded("LoadingScene")) > loadingBefore);
    await frames(page, 60);
    assert.equal(await loaded("FightScene"), 0);
    assert.ok(await page.evaluate(() => deckmarch.packages.sceneArrived("FightScene") < 1));
    await page.screenshot({ path: join(shots, "web-loading-held-upright.png") });

    release();
    const { line, cards } = await settledHand(page, 5);
    assert.equal(await loaded("FightScene"), 1);
    const before = (await lines(page)).length;
    await drag(page, cards[0], line);
    await frames(page, 20);
    assert.equal((await lines(page)).slice(before).filter((l) => l.startsWith("Card played: ")).length, 1);
    assert.deepEqual(await errors(page), []);
    assert.deepEqual(page.errors, []);
    await page.close();
  } finally {
    release();
    await slow.close();
  }
});

// A browser context, whose storage starts empty, and a server of its own on `folder` (`options` as
// serve-web.mjs takes them), which can go during the test; `close` ends both.
async function ownSite(folder, options = {}) {
  const server = await serve(folder, 0, options);
  const context = await session.browser.createBrowserContext();
  return {
    own: { browser: context, url: `http://127.0.0.1:${server.address().port}/` },
    server,
    async close() {
      await context.close();
      server.close();
    },
  };
}

// The files of the site the worker keeps for `version` that are missing or not as packages.json
// lists them (digests), and the names of the caches there are.
const keptBadly = (page, listed) =>
  page.evaluate(async ({ version, digests }) => {
    const cache = await caches.open(`deckmarch-${version}`);
    const hex = (b) => [...new Uint8Array(b)].map((x) => x.toString(16).padStart(2, "0")).join("");
    const bad = [];
    for (const [file, digest] of Object.entries(digests)) {
      const kept = await cache.match(file);
      if (!kept || hex(await crypto.subtle.digest("SHA-256", await kept.arrayBuffer())) !== digest) bad.push(file);
    }
    return { bad, caches: await caches.keys() };
  }, listed);

test("a first visit fetches the program and each package once, and the next one nothing but the worker's check", { skip: missing || false, timeout: 300000 }, async () => {
  const fetched = [];
  const { own, close } = await ownSite(site, { hold: (name) => void fetched.push(name) });
  try {
    const page = await play(own, "?scene=MenuScene&seed=4", uprightLight);
    await page.waitForFunction(() => deckmarch.packages.list().every((p) => p.unpacked), { timeout: 120000 });
    await page.waitForFunction(() => navigator.serviceWorker.controller, { timeout: 30000 });
    const listed = JSON.parse(readFileSync(join(site, "packages.json"), "utf8"));
    const big = ["deckmarch.wasm", ...listed.packages.map((p) => p.file)];
    const times = (f) => fetched.filter((n) => n === f).length;
    assert.deepEqual(Object.fromEntries(big.map((f) => [f, times(f)])), Object.fromEntries(big.map((f) => [f, 1])));
    // The worker has every file of the site as this version has it, for a start with no network.
    assert.deepEqual(await keptBadly(page, listed), { bad: [], caches: [`deckmarch-${listed.version}`] });
    assert.deepEqual(page.errors, []);
    await page.close();

    fetched.length = 0;
    const again = await play(own, "?scene=MenuScene&seed=4", uprightLight);
    await again.waitForFunction(() => deckmarch.packages.list().every((p) => p.unpacked), { timeout: 120000 });
    assert.deepEqual(fetched.filter((f) => f !== "sw.js"), [], "the second visit comes from the cache");
    assert.deepEqual(again.errors, []);
    await again.close();
  } finally {
    await close();
  }
});

test("a new build is fetched in the background while the player plays, and taken whole at the next start, with the player's files kept", { skip: missing || false, timeout: 300000 }, async () => {
  // The site in a folder of its own, which then becomes a new build: a changed page and loader.
  const folder = mkdtempSync(join(tmpdir(), "deckmarch-site-"));
  for (const f of readdirSync(site, { withFileTypes: true })) if (f.isFile()) copyFileSync(join(site, f.name), join(folder, f.name));
  const fetched = [];
  const { own, close } = await ownSite(folder, { hold: (name) => void fetched.push(name) });
  const listing = () => JSON.parse(readFileSync(join(folder, "packages.json"), "utf8"));
  const isNew = (page) => page.evaluate(() => document.head.innerHTML.includes("the new build"));
  const settings = '{"version": 1, "textSize": 1.5}';
  try {
    const first = await play(own, "?scene=MenuScene&seed=4", uprightLight);
    await first.waitForFunction(() => navigator.serviceWorker.controller, { timeout: 120000 });
    await first.evaluate((text) => {
      Module.FS.writeFile("/data/settings.json", text);
      return new Promise((done, fail) => Module.FS.syncfs(false, (e) => (e ? fail(e) : done())));
    }, settings);
    await first.close();
    const old = listing();

    const edit = (file, change) => writeFileSync(join(folder, file), change(readFileSync(join(folder, file), "utf8")));
    edit("index.html", (t) => t.replace("<title>", "<!-- the new build --><title>"));
    edit("deckmarch.js", (t) => t + "\n// the new build\n");
    execFileSync("python3", [join(root, "scripts", "version-web.py"), folder, join(root, "src", "app", "web", "sw.js")]);
    const listed = listing();
    assert.notEqual(listed.version, old.version);

    // This start plays the version it has, and the new one comes meanwhile: only what changed.
    fetched.length = 0;
    const page = await play(own, "?scene=MenuScene&seed=4", uprightLight);
    assert.equal(await isNew(page), false);
    await page.waitForFunction(async () => (await navigator.serviceWorker.getRegistration())?.waiting, { timeout: 60000, polling: 200 });
    assert.deepEqual([...new Set(fetched)].sort(), ["deckmarch.js", "index.html", "packages.json", "sw.js"]);
    assert.deepEqual((await keptBadly(page, old)).bad, [], "the version playing keeps its files meanwhile");

    // The next start, once the game has been closed, is of the new version, all of it; the old
    // one's files are gone.
    await page.close();
    const next = await play(own, "?scene=MenuScene&seed=4", uprightLight);
    assert.equal(await isNew(next), true);
    assert.deepEqual(await keptBadly(next, listed), { bad: [], caches: [`deckmarch-${listed.version}`] });
    assert.equal(await next.evaluate(() => Module.FS.readFile("/data/settings.json", { encoding: "utf8" })), settings);
    assert.deepEqual(await errors(next), []);
    assert.deepEqual(next.errors, []);
    await next.close();
  } finally {
    await close();
    rmSync(folder, { recursive: true, force: true });
  }
});

test("a campaign is kept: after a reload CONTINUE brings the captured point back, and offline the game starts from its cache", { skip: missing || false, timeout: 300000 }, async () => {
  const { own, server, close } = await ownSite(site);
  try {
    // The automatic player plays from the menu until the first point is captured and stored.
    const page = await play(own, "?scene=MenuScene&seed=4&autoplay", uprightLight);
    await page.waitForFunction(
      () => {
        const texts = deckmarch.log.map((l) => l.text);
        const won = texts.indexOf("fin du combat, victoire du joueur");
        return won >= 0 && texts.indexOf('Scene "MapScene" loaded', won) > won;
      },
      { timeout: 240000, polling: 500 },
    );
    const synced = await page.evaluate(() => Module.storageSyncs);
    await page.waitForFunction((n) => Module.storageSyncs > n && !Module.storageSyncing, { timeout: 30000 }, synced);
    // The service worker has kept the site's files once it controls the page.
    await page.waitForFunction(() => navigator.serviceWorker.controller, { timeout: 30000 });

    const continued = async () => {
      assert.equal((await nodes(page, "Play")).filter((n) => onScreen(n, upright)).length, 0, "no PLAY with a campaign stored");
      await tap(page, await waitFor(page, "Continue", upright));
      await page.waitForFunction(() => deckmarch.log.some((l) => l.text.startsWith("Campaign continued: ")), { timeout: 60000 });
      const line = (await lines(page)).find((l) => l.startsWith("Campaign continued: "));
      assert.equal(line, "Campaign continued: 1 of 19 points captured");
      assert.deepEqual(await errors(page), []);
    };
    await page.goto(own.url + "?scene=MenuScene&seed=4");
    await page.waitForFunction(() => deckmarch.started, { timeout: 60000 });
    await continued();

    // No network at all: the page, the program and its packages come from the cache.
    await page.setOfflineMode(true);
    await new Promise((done) => { server.close(done); server.closeAllConnections(); });
    await page.goto(own.url + "?scene=MenuScene&seed=4");
    await page.waitForFunction(() => deckmarch.started, { timeout: 60000 });
    await continued();
    assert.deepEqual(page.errors, []);
    await page.close();
  } finally {
    await close();
  }
});

test("an address the game cannot use says why on the page", { skip: missing || false, timeout: 300000 }, async () => {
  for (const [query, reason] of [
    ["?colour=red", /unknown option "colour"; it takes scene, seed and autoplay/],
    ["?seed=abc", /--seed: must be a whole number from 0 to 4294967295/],
  ]) {
    const page = await session.browser.newPage();
    await page.goto(session.url + query);
    await page.waitForFunction(() => document.getElementById("status").className === "error", { timeout: 60000 });
    const shown = await page.$eval("#status", (s) => getComputedStyle(s).display + " " + s.textContent);
    assert.match(shown, /^flex Deckmarch cannot start: /, query);
    assert.match(shown, reason, query);
    await page.close();
  }
});
