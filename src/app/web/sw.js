// The page's service worker: after one visit the game starts with no network. On install it
// keeps every file of the site that packages.json lists (written by the build from what it made)
// and the page's manifest, fetching only those the page has not already kept (the page keeps the
// program and the packages it fetched, and registers the worker once they have all come); then
// every file the page fetches is asked of the network first, for the newest, and kept, and
// answered from what is kept when there is no network.
const CACHE = "deckmarch";

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    const list = await fetch("packages.json", { cache: "no-cache" });
    if (!list.ok) throw new Error(`packages.json: ${list.status}`);
    await cache.put(new URL("packages.json", self.location).href, list.clone());
    const listed = await list.json();
    const files = ["./", "manifest.webmanifest", ...listed.files.filter((f) => f !== "index.html")];
    const missing = [];
    for (const file of files) if (!(await cache.match(new URL(file, self.location).href))) missing.push(file);
    await cache.addAll(missing);
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The page's address carries the game's options; one page serves them all.
    const key = request.mode === "navigate" ? new URL("./", self.location).href : request;
    try {
      const response = await fetch(request);
      if (response.ok) event.waitUntil(cache.put(key, response.clone()));
      return response;
    } catch (offline) {
      const kept = await cache.match(key, { ignoreSearch: true });
      if (kept) return kept;
      throw offline;
    }
  })());
});
