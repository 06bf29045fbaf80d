// The page's service worker: every file of this build is cached at install, so the game plays offline after the
// first visit. scripts/build-web writes the list of files and a version taken from their contents; a new build is
// a new cache, and the old one goes once the new one is active.
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'perch-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith('perch-') && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

// Cached files first (the page's query, the test mode's parameters, does not name another file); everything else
// from the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(event.request, {ignoreSearch: true}))
      .then((hit) => hit || fetch(event.request)));
});
