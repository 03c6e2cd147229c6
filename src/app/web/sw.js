// The page's service worker: after one visit the game starts from what it keeps, with no network
// and no download, and a new version of the game reaches the player whole.
// VERSION is the build's (scripts/version-web.py puts it in: a digest of every file of the site),
// and each version's files are kept in a cache of their own, named by it.
// - Install: keeps every file packages.json lists, each checked against its digest there. A file
//   comes from the network only when no cache has it as this version has it: on a first visit the
//   page has kept what it fetched, and a new version downloads only what changed. A file that does
//   not match (the site changed meanwhile) fails the install, and the next start tries again.
// - The browser asks for this script at every start: a changed one is a new version, installed
//   in the background while the player plays the one they have. It waits until no page of the
//   game is open (every page keeps the version it started with, whose files stay until then),
//   and the next start is of it.
// - Activate: the caches of other versions go, once this one's is complete.
// - Fetch: the site's files from this version's cache; anything else from the network.
const VERSION = "@VERSION@";
const CACHE = `deckmarch-${VERSION}`;
const address = (file) => new URL(file, self.location).href;
// The names of the other versions' caches.
const otherCaches = async () => (await caches.keys()).filter((name) => name.startsWith("deckmarch") && name !== CACHE);

const hex = (bytes) => [...new Uint8Array(bytes)].map((b) => b.toString(16).padStart(2, "0")).join("");
const digest = async (body) => hex(await crypto.subtle.digest("SHA-256", body));

// The body of `file` as this version has it (digest `wanted`), from one of the caches `kept` or
// the network.
async function fileOfVersion(file, wanted, kept) {
  for (const cache of kept) {
    const response = await cache.match(address(file));
    if (!response) continue;
    const body = await response.arrayBuffer();
    if ((await digest(body)) === wanted) return { body, type: response.headers.get("Content-Type") };
  }
  const response = await fetch(file, { cache: "no-cache" });
  if (!response.ok) throw new Error(`${file}: ${response.status}`);
  const body = await response.arrayBuffer();
  if ((await digest(body)) !== wanted) throw new Error(`${file} is not the one of version ${VERSION}`);
  return { body, type: response.headers.get("Content-Type") };
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const response = await fetch("packages.json", { cache: "no-cache" });
    if (!response.ok) throw new Error(`packages.json: ${response.status}`);
    const text = await response.text();
    const listed = JSON.parse(text);
    if (listed.version !== VERSION) throw new Error(`packages.json is of version ${listed.version}, not ${VERSION}`);
    const mine = await caches.open(CACHE);
    const sources = [mine, ...(await Promise.all((await otherCaches()).map((name) => caches.open(name))))];
    try {
      const files = listed.files.filter((file) => file !== "packages.json");
      const bodies = await Promise.all(files.map((file) => fileOfVersion(file, listed.digests[file], sources)));
      await Promise.all(files.map((file, i) =>
        mine.put(address(file), new Response(bodies[i].body, { headers: { "Content-Type": bodies[i].type ?? "" } }))));
      // Last: a cache with its list is complete.
      await mine.put(address("packages.json"), new Response(text, { headers: { "Content-Type": "application/json" } }));
    } catch (e) {
      await caches.delete(CACHE);
      throw e;
    }
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await otherCaches()) await caches.delete(name);
    // The page of a first visit, which registered this worker, is served by it from now on.
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    // The page's address carries the game's options; one page serves them all.
    const key = request.mode === "navigate" ? address("index.html") : request;
    return (await caches.match(key, { cacheName: CACHE, ignoreSearch: true })) ?? fetch(request);
  })());
});
