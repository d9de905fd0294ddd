// Keeps the page's files so that the game starts and plays offline. A new build brings a new
// version name: the browser installs this script again, it fetches the new files, and the next
// start uses them; the old files go. The player's data lives in IndexedDB, which this never
// touches.
const version = "@PAGE_VERSION@";
const cacheName = "twistwork-" + version;
const files = ["./", "index.html", "index.js", "index.wasm", "index.data", "manifest.webmanifest",
               "icon-192.png", "icon-512.png", "icon-maskable-512.png", "favicon.ico"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll(files.map((f) => new Request(f, { cache: "reload" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("twistwork-") && n !== cacheName)
                                      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  // The address's options (?lang=zh) do not change the files.
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(request)));
});
