#!/usr/bin/env node
// Serves the browser build (the files at the top of build-web/) on 127.0.0.1 only.
//   node scripts/serve-web.mjs [FOLDER] [PORT]      (defaults: build-web, 8080; 0 picks a free port)
// Files are sent compressed when the browser accepts it, as any web host would: brotli from the
// FILE.br that scripts/build-web.sh writes beside each file, else gzip made here; each with a
// validator (ETag) that the browser's cache asks again with.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { gzipSync } from "node:zlib";
import { basename, extname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
  ".json": "application/json",
};

// Resolves once listening; the server's address is server.address(). `hold(name)`, when given,
// may answer a promise that the response for that file waits for (tests: a package held back).
export function serve(folder, port = 0, { hold } = {}) {
  const root = resolve(folder);
  const zipped = new Map(); // path -> {mtime, body}
  const server = createServer(async (req, res) => {
    const path = new URL(req.url, "http://127.0.0.1").pathname;
    let name;
    try {
      name = path === "/" ? "index.html" : decodeURIComponent(path.slice(1));
    } catch {
      res.writeHead(400).end(); // a broken escape (%E0%A4%A) names no file
      return;
    }
    // Only the files at the top of the folder: nothing below it, nothing above it.
    if (name !== basename(name) || !types[extname(name)]) {
      res.writeHead(404).end();
      return;
    }
    const file = join(root, name);
    try {
      const info = await stat(file);
      await hold?.(name);
      const headers = { "Content-Type": types[extname(name)], "Cache-Control": "no-cache", Vary: "Accept-Encoding" };
      // --- compression ---
      const accepted = req.headers["accept-encoding"] || "";
      const brotli = /\bbr\b/.test(accepted) && (await stat(file + ".br").catch(() => null))?.mtimeMs >= info.mtimeMs;
      const gzip = !brotli && /\bgzip\b/.test(accepted);
      // The file's validator, as a web host sends one: a browser that has the file asks with it,
      // and gets "not modified" with no body while the file stays as it was.
      headers.ETag = `"${info.size}-${Math.trunc(info.mtimeMs)}${brotli ? "-br" : gzip ? "-gz" : ""}"`;
      if (req.headers["if-none-match"] === headers.ETag) {
        res.writeHead(304, headers).end();
        return;
      }
      let body = await readFile(brotli ? file + ".br" : file);
      if (brotli) headers["Content-Encoding"] = "br";
      else if (gzip) {
        const cached = zipped.get(file);
        if (!cached || cached.mtime !== info.mtimeMs) zipped.set(file, { mtime: info.mtimeMs, body: gzipSync(body) });
        body = zipped.get(file).body;
        headers["Content-Encoding"] = "gzip";
      }
      // --- end of compression ---
      headers["Content-Length"] = body.length;
      res.writeHead(200, headers).end(req.method === "HEAD" ? undefined : body);
    } catch {
      res.writeHead(404).end();
    }
  });
  return new Promise((ok, fail) => {
    server.once("error", fail);
    server.listen(port, "127.0.0.1", () => ok(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const folder = process.argv[2] || "build-web";
  const server = await serve(folder, Number(process.argv[3] ?? 8080));
  const { port } = server.address();
  console.log(`Deckmarch is served at http://127.0.0.1:${port}/ (Ctrl+C stops it)`);
}
