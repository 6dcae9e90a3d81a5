'use strict';
// Keeps this build's files, so that after one visit the game starts and plays with the
// network gone. The build writes in its version and its files (tools/web/stamp_site.py): a
// new build installs its own copy beside the old one, takes over, and the old copy is
// deleted. A page already playing keeps running on what it loaded; the next start is new.
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = `minigames-${VERSION}`;
const PAGE = './';  // the page, whatever options its link carries

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Each file asked of the server again (a 304 where the browser's cache holds this build's
    // copy): the copy must be this build's files, not older ones, nor downloaded twice.
    await cache.addAll(FILES.map((file) => new Request(file, { cache: 'no-cache' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('minigames-') && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(request.mode === 'navigate' ? PAGE : request);
    return kept ?? fetch(request);
  })());
});
