// Plays the browser build in headless Chromium as a phone would: portrait 390x844 CSS pixels,
// three device pixels to one, touch only. Sees the whole picture fill the canvas at every
// pixel ratio with both renderers; taps through the logo and the menu into a run, hears the
// sound stop while the page is hidden and come back, watches a stage's timer bar run, lets the
// autoplayer clear stages, reloads and finds the save, the settings and the records kept; a
// Korean browser gets the game in Korean and its practice menu; a browser whose storage refuses
// still plays, with one message; a page that cannot have shared memory says what it needs; the
// page is installable, a second visit transfers almost nothing, and with the server gone the
// game starts and plays from its offline copy; the page signs in to the services server that
// serves it, posts and shows the board with another player. Any console error fails it. Measures what the
// web build promises: the compressed download (asserted), the first frames, the frame rate
// (printed: timings are bench figures, scripts/web-test --measure).
//
//   node browser-test.mjs <source folder> <site folder> [screenshot folder]
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import {
  NETWORK_NAME, PHONE, browserFrameRate, launch, locate, offlineCopyReady, phone, poll, scene, serve,
} from './phone.mjs';

const [sourceFolder, siteFolder, shotFolder = '.'] = process.argv.slice(2);
const server = await serve(sourceFolder, siteFolder);
const siteUrl = server.url;
const SAVE_FILE = '/data/File.json';  // JsonMgr::kFileName in the data folder
// Every file the game keeps: the save, PlayerSettings::kFileName, RecordsMgr::kFileName.
const KEPT_FILES = [SAVE_FILE, '/data/Settings.json', '/data/Records.json'];
const UNREADABLE_SUFFIX = '.unreadable';  // JsonMgr::kUnreadableSuffix
const GAME_SCREEN = { width: 1080, height: 1920 };  // Screen::kDesignWidth, kDesignHeight
const PICTURE_SHARE = 0.75;  // kBrowserPictureShare in SdlSoftwarePresenter.cpp
const RATIOS = [1, 2, 2.625, 3];
const RENDERERS = ['software', 'opengles2'];  // ?renderer= in web/page.js
const DOWNLOAD_LIMIT = 4.7e6;  // bytes on the wire, docs/web.md
const INSTALL_ONLY = ['icon-512.png', 'apple-touch-icon.png'];  // tools/web/stamp_site.py: no visit asks for them
const SECOND_VISIT_LIMIT = 100e3;  // bytes transferred, docs/web.md

const figures = {};
let passes = 0, failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (ok) passes++;
  else failures++;
}

// A game-screen point (origin bottom-left) on the page, through the letterbox the game draws.
async function pagePoint(page, spot) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  const scale = Math.min(box.width / spot.screenWidth, box.height / spot.screenHeight);
  const left = box.left + (box.width - spot.screenWidth * scale) / 2;
  const top = box.top + (box.height - spot.screenHeight * scale) / 2;
  return { x: left + spot.x * scale, y: top + (spot.screenHeight - spot.y) * scale };
}

// A finger's press and release, through the browser's own touch events.
async function tap(page, name) {
  const spot = await poll(`${name} pressable`, async () => {
    const found = await locate(page, name);
    return found?.pressable ? found : null;
  });
  const { x, y } = await pagePoint(page, spot);
  const cdp = await page.createCDPSession();
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1 }] });
  await new Promise((r) => setTimeout(r, 80));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

// Two fingers down at once and up again: the engine must take both without harm.
async function twoFingers(page) {
  const cdp = await page.createCDPSession();
  const points = [{ x: 100, y: 600, id: 1 }, { x: 290, y: 600, id: 2 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: points.map((p) => ({ ...p, y: p.y + 40 })) });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

const readFile = (page, path) => page.evaluate((p) => {
  try { return Array.from(FS.readFile(p)).join(','); } catch { return null; }
}, path);
const bytesOf = (text) => Array.from(new TextEncoder().encode(text)).join(',');

const dataFiles = (page) => page.evaluate(() => FS.readdir('/data'));

// What IndexedDB itself holds for a file, read past the game's memory file system.
const storedFile = (page, path) => page.evaluate((p) => new Promise((resolve) => {
  const open = indexedDB.open('/data');
  open.onerror = () => resolve(null);
  open.onsuccess = () => {
    const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get(p);
    get.onsuccess = () => resolve(get.result?.contents ? Array.from(get.result.contents).join(',') : null);
    get.onerror = () => resolve(null);
  };
}), path);

// A fresh profile closed. Its offline copy may still be installing (registered a second after
// the start, copying the build): Chromium can then answer the close that a session of it is
// gone, a race of the protocol, not of the page; the profile is closed all the same.
async function closeContext(context) {
  try {
    await context.close();
  } catch (e) {
    if (!/Session with given id not found/.test(e.message)) throw e;
  }
}

// In the browser's own profile, or in a fresh one (`owner` a browser context).
async function openPage(owner, query = '', prepare = async () => {}, device = PHONE) {
  const page = await owner.newPage();
  await page.emulate(device);
  await prepare(page);
  return visit(page, query);
}

// The page opened at the site, watched for errors and the game's lines, up to its menu.
async function visit(page, query = '') {
  const problems = [];
  page.on('pageerror', (e) => problems.push(String(e)));
  const gameErrors = [];  // the game's own error lines (engine/Log), a missing sound or picture among them
  page.on('console', (m) => {
    if (process.env.WEB_TEST_LOG) console.log(`  page: ${m.text()}`);
    if (m.text().startsWith('[error]')) gameErrors.push(m.text());
    if (m.type() === 'error') problems.push(`console: ${m.text()} (${m.location()?.url ?? ''})`);
    page.emit('gameline', m.text());
  });
  const asked = Date.now();
  await page.goto(`${siteUrl}${query}`);
  await poll('the first frame', () => scene(page));
  const firstFrame = Date.now() - asked;
  await poll('the menu', async () => (await scene(page)) === 'Main' && locate(page, 'Btn_Start_Normal'));
  return { page, problems, gameErrors, firstFrame, menu: Date.now() - asked };
}

// What a first visit takes from the network until the menu is up, as the browser counts it
// (the bytes on the wire: brotli or gzip as the server chose), file by file. The offline copy
// is left out of the page (its copying asks the server again, mostly 304s, after the start).
async function firstVisitDownload(browser) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulate(PHONE);
  await page.setBypassServiceWorker(true);
  const files = {};
  const total = await transferred(page, async () => {
    await page.goto(siteUrl);
    await poll('the menu', async () => (await scene(page)) === 'Main' && locate(page, 'Btn_Start_Normal'));
  }, files);
  await closeContext(context);
  check(total <= DOWNLOAD_LIMIT, `a first visit downloads ${total} bytes (at most ${DOWNLOAD_LIMIT}): ${JSON.stringify(files)}`);
  check(Object.keys(files).every((f) => !INSTALL_ONLY.includes(f)), 'a visit asks for no install-only icon');
  return total;
}

async function playByTouch(browser) {
  const { page, problems, gameErrors, firstFrame, menu } = await openPage(browser);
  figures.firstFrameMs = firstFrame;
  figures.menuMs = menu;
  await poll('the menu revealed', async () => (await locate(page, 'Btn_Start_Normal'))?.pressable);
  await page.screenshot({ path: join(shotFolder, 'menu.png') });
  await tap(page, 'Btn_Start_Normal');
  // SDL's sound device plays into the page's audio context, which browsers start on a touch.
  const audio = await poll('the sound running', () => page.evaluate(() =>
    Module.SDL2?.audioContext?.state === 'running' ? 'running' : null), 5000).catch(() => 'not running');
  check(audio === 'running', `the sound runs after the first touch (${audio})`);
  const music = await poll('the music playing', () => page.evaluate(() => Module.ccall('minigames_music_playing', 'number')), 5000)
    .catch(() => 0);
  check(music === 1, 'the music plays (SDL_mixer opened the baked music and decodes it)');
  await quietWhileHidden(browser, page);
  const stage = await poll('a stage', async () => {
    const name = await scene(page);
    return /^Game\d+$/.test(name ?? '') && (await locate(page, 'TimerBar')) ? name : null;
  });
  // A new player's first stage of a mini-game opens with its card, held until PLAY.
  await poll('the first-run card', async () => (await locate(page, 'Btn_Card_Play'))?.pressable);  // FirstRunCard::kPlayButtonName
  await page.screenshot({ path: join(shotFolder, 'card.png') });
  await tap(page, 'Btn_Card_Play');
  const full = (await locate(page, 'TimerBar')).value;
  await twoFingers(page);
  figures.stageFps = await browserFrameRate(page, 2);
  // The bar waits out the stage's opening, then runs down.
  const running = await poll('the timer bar running', async () => {
    const bar = await locate(page, 'TimerBar');
    return bar && bar.value < full ? bar.value : null;
  }, 10000).catch(() => null);
  check(running !== null, `the timer bar of ${stage} runs down (${full} → ${running})`);
  await page.screenshot({ path: join(shotFolder, 'stage.png') });
  check(problems.length === 0, `no page errors (${problems.join('; ')})`);
  check(gameErrors.length === 0, `the game logs no error: every sound and picture loads (${gameErrors.slice(0, 3).join('; ')})`);
  await page.close();
}

// Another tab brought to the front hides the game's: its sound stops, and comes back with it.
async function quietWhileHidden(browser, page) {
  const audioState = () => page.evaluate(() => `${document.visibilityState} ${Module.SDL2.audioContext.state}`);
  const other = await browser.newPage();
  await other.bringToFront();
  const hidden = await poll('silence while hidden', async () => ((await audioState()) === 'hidden suspended' ? 1 : 0), 5000)
    .catch(() => 0);
  check(hidden === 1, `the sound stops while the page is hidden (${await audioState()})`);
  await other.close();
  await page.bringToFront();
  const shown = await poll('the sound back', async () => ((await audioState()) === 'visible running' ? 1 : 0), 5000)
    .catch(() => 0);
  check(shown === 1, `the sound comes back with the page (${await audioState()})`);
}

// Average colours of a screenshot's game area, in a grid of cells, decoded by the browser.
const GRID = { columns: 6, rows: 10 };
async function gameAreaCells(helper, png, area) {
  return helper.evaluate(async (data, a, grid) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const canvas = new OffscreenCanvas(grid.columns, grid.rows);
    const context = canvas.getContext('2d');
    context.imageSmoothingQuality = 'high';
    context.drawImage(image, a.x, a.y, a.width, a.height, 0, 0, grid.columns, grid.rows);
    return Array.from(context.getImageData(0, 0, grid.columns, grid.rows).data);
  }, png.toString('base64'), area, GRID);
}

// The game area the letterbox leaves in the canvas, in the screenshot's device pixels.
async function gameArea(page, ratio) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height, pixels: canvas.width };
  });
  const scale = Math.min(box.width / GAME_SCREEN.width, box.height / GAME_SCREEN.height);
  const width = GAME_SCREEN.width * scale, height = GAME_SCREEN.height * scale;
  const css = { x: box.left + (box.width - width) / 2, y: box.top + (box.height - height) / 2, width, height };
  const area = Object.fromEntries(Object.entries(css).map(([k, v]) => [k, Math.round(v * ratio)]));
  return { area, canvasPixels: box.pixels, cssWidth: box.width };
}

// At every pixel ratio and with both renderers the menu fills the whole game area, as sharp
// as the device allows (the engine's picture at most three quarters of the game screen across,
// docs/web.md), and is the same picture in the same place as at ratio 1, where taps land.
async function pictureAtEveryRatio(browser) {
  const helper = await browser.newPage();
  for (const renderer of RENDERERS) {
    let reference = null;
    for (const ratio of RATIOS) {
      const context = await browser.createBrowserContext();
      const { page, problems } = await openPage(context, `?renderer=${renderer}`, async () => {}, phone(ratio));
      await poll('the menu revealed', async () => (await locate(page, 'Btn_Start_Normal'))?.pressable);
      await new Promise((r) => setTimeout(r, 1000));  // past the menu's opening fade
      const { area, canvasPixels, cssWidth } = await gameArea(page, ratio);
      const png = await page.screenshot();
      const cells = await gameAreaCells(helper, png, area);
      const what = `${renderer} at ratio ${ratio}`;
      let dark = 0;
      for (let i = 0; i < cells.length; i += 4) if (cells[i] + cells[i + 1] + cells[i + 2] < 30) dark++;
      check(dark === 0, `${what}: the picture fills the game area (${dark} of ${cells.length / 4} cells black)`);
      if (renderer === 'software') {
        // The screen above and below the game (the phone is taller than 9:16) shows the game's
        // picture drawn out behind it, not black bars.
        const screen = { width: 390 * ratio, height: 844 * ratio };
        const bands = [{ x: 0, y: 0, width: screen.width, height: area.y },
          { x: 0, y: area.y + area.height, width: screen.width, height: screen.height - area.y - area.height }];
        let black = 0;
        for (const band of bands) {
          const shades = await gameAreaCells(helper, png, band);
          for (let i = 0; i < shades.length; i += 4) if (shades[i] + shades[i + 1] + shades[i + 2] < 30) black++;
        }
        check(black === 0 && bands.every((b) => b.height > 0),
          `${what}: the screen above and below the game is not black (${black} black cells)`);
      }
      const device = Math.floor(cssWidth * ratio);
      const most = Math.round(device * PICTURE_SHARE * GAME_SCREEN.width / area.width);
      const sharp = renderer === 'software' ? Math.min(device, most) : device;
      check(Math.abs(canvasPixels - sharp) <= 1, `${what}: the canvas is ${canvasPixels} pixels wide (${sharp} expected)`);
      if (reference === null) {
        reference = cells;
      } else {
        let difference = 0;
        for (let i = 0; i < cells.length; i++) difference += Math.abs(cells[i] - reference[i]);
        difference /= cells.length;
        check(difference < 12, `${what}: the same picture in the same place as at ratio 1 (${difference.toFixed(1)} apart)`);
      }
      if (ratio === 3 && renderer === 'software') await page.screenshot({ path: join(shotFolder, 'menu-ratio3.png') });
      check(problems.length === 0, `${what}: no page errors (${problems.join('; ')})`);
      await closeContext(context);
    }
  }
  await helper.close();
}

// Where the browser cannot give the game shared memory, the page says what it needs and the
// game does not start: over plain http at a network address, and from a server without the
// isolation headers.
async function tellsWhatItNeeds(browser) {
  const plain = await serve(sourceFolder, siteFolder, { plain: true });
  const cases = [
    [`http://${NETWORK_NAME}:${server.port}/`, /secure connection/, 'at a network address over http'],
    [plain.url, /Cross-Origin-Embedder-Policy/, 'from a server without the isolation headers'],
  ];
  try {
    for (const [url, expected, where] of cases) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.emulate(PHONE);
      await page.goto(url);
      const notice = await poll('the notice', () => page.$eval('#notice', (n) => (n.hidden ? '' : n.textContent)), 10000)
        .catch(() => '');
      const started = await page.evaluate(() => Boolean(window.Module?.calledRun));
      check(expected.test(notice) && !started, `${where} the page says what the game needs ("${notice}")`);
      await closeContext(context);
    }
  } finally {
    await plain.stop();
  }
}

// Bytes a page load takes from the network, read from the browser's own accounting; answers
// the service worker gives from its copy take none.
async function transferred(page, load, files = {}) {
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  const offline = new Set();
  const names = new Map();
  let bytes = 0;
  cdp.on('Network.responseReceived', (e) => {
    if (e.response.fromServiceWorker || e.response.fromDiskCache) offline.add(e.requestId);
    names.set(e.requestId, new URL(e.response.url).pathname.split('/').pop() || 'index.html');
  });
  cdp.on('Network.loadingFinished', (e) => {
    if (offline.has(e.requestId)) return;
    bytes += e.encodedDataLength;
    const name = names.get(e.requestId) ?? '?';
    files[name] = (files[name] ?? 0) + e.encodedDataLength;
  });
  await load();
  await cdp.detach();
  return bytes;
}

// A second visit transfers almost nothing, with the offline copy and, where a browser has
// none, through the server's validators; the page is installable and looks right installed;
// then with the server gone the game starts from its copy and plays. Last: it stops the server.
async function secondVisitAndOffline(browser) {
  for (const bypass of [true, false]) {
    // Installing needs a lasting profile, the browser's own; the other in a fresh one.
    const owner = bypass ? await browser.createBrowserContext() : browser;
    const prepare = (page) => page.setBypassServiceWorker(bypass);
    const first = await openPage(owner, '', prepare);
    if (!bypass) await offlineCopyReady(first.page);
    await first.page.close();
    const page = await owner.newPage();
    await page.emulate(PHONE);
    await prepare(page);
    const bytes = await transferred(page, async () => {
      await page.goto(siteUrl);
      await poll('the menu', async () => (await scene(page)) === 'Main');
    });
    const how = bypass ? 'through the validators alone' : 'with the offline copy';
    figures[bypass ? 'secondVisitValidatorsBytes' : 'secondVisitBytes'] = bytes;
    check(bytes <= SECOND_VISIT_LIMIT, `a second visit ${how} transfers ${bytes} bytes (at most ${SECOND_VISIT_LIMIT})`);
    if (bypass) {
      await closeContext(owner);
      continue;
    }
    await installable(page);
    await server.stop();
    await offline(page);
  }
}

async function installable(page) {
  const cdp = await page.createCDPSession();
  const { errors } = await cdp.send('Page.getAppManifest');
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  check(errors.length === 0 && installabilityErrors.length === 0,
    `installable: the manifest and the offline copy are accepted (${JSON.stringify([...errors, ...installabilityErrors])})`);
  // As installed: the page alone on the screen (no browser bar: the whole viewport), around a
  // phone's notch and home bar, which the page keeps the game clear of.
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 47, bottom: 34, left: 0, right: 0 } });
  await page.reload();
  await poll('the menu revealed', async () => (await locate(page, 'Btn_Start_Normal'))?.pressable);
  await new Promise((r) => setTimeout(r, 1000));
  const { top, bottom, screen } = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { top: r.top, bottom: r.bottom, screen: window.innerHeight };
  });
  check(top >= 47 && bottom <= screen - 34,
    `installed, the game keeps clear of the notch and the home bar (the canvas from ${top} to ${bottom} of ${screen} CSS pixels)`);
  await page.screenshot({ path: join(shotFolder, 'standalone.png') });
  await cdp.detach();
}

// The server is gone: the page, the program and its data come from the offline copy. The
// installed page goes on to it, as a player's would; a new tab there was where Chromium now and
// then refused to open a target ("Session with given id not found").
async function offline(page) {
  const { problems } = await visit(page, '?autoplay=win&seed=1&only=Game0');
  const cleared = new Promise((resolve) => page.on('gameline', (line) => /^stage \d+ \S+ clear /.test(line) && resolve(line)));
  const line = await Promise.race([cleared, timeout(60000, 'a stage cleared offline')]).catch(() => null);
  check(line !== null, `with the server gone the game starts and plays (${line})`);
  // Its services went with it: the sign-in's request fails, as it must, and nothing else.
  const unexpected = problems.filter((p) => !/net::ERR_\w+ \(http:\/\/[^)]*\/v1\//.test(p));
  check(unexpected.length === 0, `no page errors offline but the failed sign-in (${unexpected.join('; ')})`);
  await page.close();
}

const timeout = (ms, what) => new Promise((_, reject) => setTimeout(() => reject(new Error(`timed out: ${what}`)), ms));

async function clearStagesAndReload(browser) {
  const { page } = await openPage(browser, '?autoplay=win&seed=1&only=Game0');
  const cleared = new Promise((resolve) => page.on('gameline', (line) => /^stage \d+ \S+ clear /.test(line) && resolve(line)));
  await Promise.race([cleared, timeout(60000, 'the autoplayer clearing a stage')]);
  const stored = {};
  for (const file of KEPT_FILES) {
    const written = await poll(`${file} written`, () => readFile(page, file));
    stored[file] = await poll(`${file} stored in IndexedDB`,
      async () => ((await storedFile(page, file)) === written ? written : null));
  }
  await reload(page);
  for (const file of KEPT_FILES) {
    check((await readFile(page, file)) === stored[file], `the reloaded page reads the ${file} it stored`);
  }
  const files = await dataFiles(page);
  check(!files.some((f) => f.includes(UNREADABLE_SUFFIX)), `every file was accepted, not set aside (${files.join(' ')})`);
  await damagedSaveIsKept(page);
  await page.close();
}

// A phone set to Korean: a new player's game speaks Korean (stored in the settings), and the
// practice menu opens from the main menu.
async function koreanPhone(browser) {
  const context = await browser.createBrowserContext();
  const { page, problems } = await openPage(context, '', (p) => p.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, 'language', { get: () => 'ko-KR' });
    Object.defineProperty(navigator, 'languages', { get: () => ['ko-KR', 'ko'] });
  }));
  const settings = await poll('the settings written', () => readFile(page, '/data/Settings.json'));
  const language = JSON.parse(new TextDecoder().decode(new Uint8Array(settings.split(',').map(Number)))).language;
  check(language === 'ko', `a Korean browser's first start picks Korean (${language})`);
  await poll('the menu revealed', async () => (await locate(page, 'Btn_Practice'))?.pressable);
  await page.screenshot({ path: join(shotFolder, 'menu-ko.png') });
  await tap(page, 'Btn_Practice');
  await poll('the practice menu', async () => (await locate(page, 'Btn_Practice_Close'))?.pressable);  // UI_Practice
  check(true, 'the practice menu opens from the main menu');
  await page.screenshot({ path: join(shotFolder, 'practice-ko.png') });
  check(problems.length === 0, `no page errors in Korean (${problems.join('; ')})`);
  await closeContext(context);
}

// The store, opened from the menu's bar, at the phone's full pixel ratio.
async function storeOpens(browser) {
  const { page, problems } = await openPage(browser);
  await poll('the menu revealed', async () => (await locate(page, 'Btn_Store'))?.pressable);
  await tap(page, 'Btn_Store');  // at once: a button that says it is pressable takes the tap
  await poll('the store', async () => (await locate(page, 'Btn_Store_Close'))?.pressable);
  await new Promise((r) => setTimeout(r, 500));  // past its opening
  await page.screenshot({ path: join(shotFolder, 'store.png') });
  check(problems.length === 0, `the store opens from the menu, no page errors (${problems.join('; ')})`);
  await page.close();
}

async function reload(page) {
  await page.reload();
  await poll('the menu after the reload', async () => (await scene(page)) === 'Main');
}

// A save the game cannot read is set aside beside it, in IndexedDB too, never lost.
async function damagedSaveIsKept(page) {
  const damaged = 'not a save';
  await page.evaluate((path, text) => {
    FS.writeFile(path, text);
    Module.persistFiles();
  }, SAVE_FILE, damaged);
  await poll('the damaged save stored', async () => (await storedFile(page, SAVE_FILE)) === bytesOf(damaged));
  await reload(page);
  const aside = (await dataFiles(page)).find((f) => f.includes(UNREADABLE_SUFFIX));
  const kept = aside && (await poll('the set-aside copy stored', () => storedFile(page, `/data/${aside}`)));
  check(kept === bytesOf(damaged), `a damaged save is kept aside as ${aside}, in IndexedDB too`);
}

// As a private window does: IndexedDB is there, but opening a database fails.
function refuseStorage(page) {
  return page.evaluateOnNewDocument(() => {
    IDBFactory.prototype.open = function () {
      const request = { error: new DOMException('refused', 'InvalidStateError') };
      setTimeout(() => request.onerror?.({ target: request, preventDefault() {} }));
      return request;
    };
  });
}

async function storageRefused(browser) {
  const { page, problems } = await openPage(browser, '', refuseStorage);
  const notice = await page.$eval('#notice', (n) => (n.hidden ? '' : n.textContent));
  check(/progress/.test(notice), `a refusing storage shows one message and the menu still comes ("${notice}")`);
  check(problems.length === 0, `no page errors without storage (${problems.join('; ')})`);
  await page.close();
}

// The API of the server that serves the page, called as another player would.
async function api(method, path, token = null, body = undefined) {
  const headers = { 'Content-Type': 'application/json' };
  if (token) headers.Authorization = `Bearer ${token}`;
  const answer = await fetch(new URL(path, siteUrl), { method, headers, body: body && JSON.stringify(body) });
  if (!answer.ok) throw new Error(`${method} ${path}: ${answer.status}`);
  return answer.json();
}

const SCORE_BOARD = '/v1/boards/leaderboard_top_score';  // the build's leaderboard_top_score
const ACCOUNT_FILE = '/data/Account.json';  // ServicesAccount::kFileName in the data folder
const SIGNED_IN = '[info] 로그인됨';  // GameServiceMgr's sign-in line

// The page finds its services on its own origin: a new player is signed in after the start,
// the top bar's button posts the records and opens the screen, which shows another player of
// the same server above them; after a reload the same account (kept in IndexedDB) posts again.
async function servicesOnItsOwnOrigin(browser) {
  const rival = await api('POST', '/v1/players');
  await api('POST', `${SCORE_BOARD}/scores`, rival.token, { value: 1200, stage: 7 });
  const context = await browser.createBrowserContext();
  let signedIn = 0;
  const watch = async (page) => page.on('gameline', (line) => { if (line === SIGNED_IN) signedIn++; });
  const boardPlayers = async () => (await api('GET', `${SCORE_BOARD}/top?window=all&limit=10`, rival.token)).entries;
  for (const visit of ['first', 'second']) {
    const { page, problems } = await openPage(context, '', watch);
    await poll(`signed in (${visit} visit)`, async () => signedIn > (visit === 'first' ? 0 : 1), 10000).catch(() => null);
    check(signedIn === (visit === 'first' ? 1 : 2), `${visit} visit: the page signs in on its own origin ("${SIGNED_IN}")`);
    await poll('the account kept', () => storedFile(page, ACCOUNT_FILE), 10000).catch(() => null);
    await poll('the menu revealed', async () => (await locate(page, 'Btn_Leaderboard'))?.pressable);
    await tap(page, 'Btn_Leaderboard');
    // Two rows: the top ten's, or, while that is a page the server cached a moment before this
    // post (docs/services.md), the rival's at the top and the player's own among the rows
    // around it, which are read at once (a neighbour the top already shows is not shown twice).
    const shown = await poll('the board with both players', async () =>
      (await locate(page, 'LeaderboardTop1')) ??
      ((await locate(page, 'LeaderboardTop0')) && locate(page, 'LeaderboardNear0')), 10000).catch(() => null);
    const entries = await boardPlayers();
    check(shown !== null && entries.length === 2 && entries[0].player_id === rival.player_id,
      `${visit} visit: the post arrives and the screen shows both players (${entries.map((e) => `#${e.rank} ${e.value}`)})`);
    if (visit === 'first') {
      await page.screenshot({ path: join(shotFolder, 'leaderboard.png') });
      await renameByThePhonesKeyboard(page, boardPlayers, problems);
    }
    check(problems.length === 0, `${visit} visit: no page errors with the services (${problems.join('; ')})`);
    await page.close();
  }
  await closeContext(context);
}

// The text an object of the game shows (src/app/BrowserHooks.cpp).
const gameText = (page, name) => page.evaluate((n) => Module.ccall('minigames_text', 'string', ['string'], [n]), name);
const keyboardFocused = (page) => page.evaluate(() => document.activeElement?.id === 'keyboard');

// Renaming with the phone's own keyboard (web/page.js): the tap on RENAME focuses the page's
// field inside the tap, typed keys, a committed Korean word and a syllable being composed reach
// the game's field, Return saves the name on the server and on the screen, and the server's
// refusal is said in words; closing the field puts the keyboard away.
async function renameByThePhonesKeyboard(page, boardPlayers, problems) {
  const NAME = 'Alex 하늘별';
  const REFUSED = "Only letters, digits, single spaces and - _ . ' ! ?";  // name.invalid in en.po
  const clearName = async () => {
    for (let i = 0; i < 18; i++) await page.keyboard.press('Backspace');  // NameEntry::kMaxCharacters and more
  };
  await tap(page, 'LeaderboardRename');
  await poll('the rename field', () => locate(page, 'NameField'));
  check(await keyboardFocused(page), 'the tap on RENAME focuses the page\'s field (the phone shows its keyboard)');
  await clearName();
  await page.keyboard.type('Alex ');
  await page.keyboard.sendCharacter('하늘');
  const cdp = await page.createCDPSession();
  await cdp.send('Input.imeSetComposition', { text: 'ㅂ', selectionStart: 1, selectionEnd: 1 });
  const composing = await poll('the syllable being composed', async () =>
    ((await gameText(page, 'NameField')) === 'Alex 하늘ㅂ' ? 'shown' : null), 5000).catch(() => null);
  check(composing === 'shown', `a syllable being composed shows in the field (${await gameText(page, 'NameField')})`);
  await cdp.send('Input.insertText', { text: '별' });
  await cdp.detach();
  const typed = await poll('the typed name', async () =>
    ((await gameText(page, 'NameField')) === `${NAME}|` ? 'typed' : null), 5000).catch(() => null);
  check(typed === 'typed', `the phone's keyboard types "${NAME}" into the game's field (${await gameText(page, 'NameField')})`);
  await page.screenshot({ path: join(shotFolder, 'leaderboard-renaming.png') });
  await page.keyboard.press('Enter');
  const saved = await poll('the name on the server', async () =>
    (await boardPlayers()).some((e) => e.name === NAME), 10000).catch(() => false);
  check(saved, `Return saves "${NAME}" on the server`);
  const shown = await poll('the name on the screen', async () =>
    (await gameText(page, 'LeaderboardPlayer')).includes(NAME) && !(await locate(page, 'NameField')), 5000).catch(() => false);
  check(shown, `the screen shows the new name (${await gameText(page, 'LeaderboardPlayer')})`);
  check(!(await keyboardFocused(page)), 'the keyboard is put away when the field closes');

  await tap(page, 'LeaderboardRename');
  await poll('the rename field', () => locate(page, 'NameField'));
  await clearName();
  await page.keyboard.type('Bad  Name');
  await page.keyboard.press('Enter');
  const said = await poll('the refusal', async () => {
    const message = await gameText(page, 'NameMessage');
    return message === REFUSED ? message : null;
  }, 10000).catch(() => null);
  check(said !== null, `the server's refusal is said in words (${await gameText(page, 'NameMessage')})`);
  // The browser's console reports the refusal asked for as a failed request: not a fault.
  const asked = problems.findIndex((p) => /status of 422 .*\/v1\/players\/me/.test(p));
  if (asked >= 0) problems.splice(asked, 1);
  check((await boardPlayers()).some((e) => e.name === NAME), 'a refused name leaves the name as it was');
  await tap(page, 'NameCancel');
  await poll('the field closed', async () => !(await locate(page, 'NameField')), 5000).catch(() => null);
  check(!(await keyboardFocused(page)), 'cancelling puts the keyboard away');
}

mkdirSync(shotFolder, { recursive: true });
const browser = await launch();
try {
  figures.downloadBytes = await firstVisitDownload(browser);
  await playByTouch(browser);
  await pictureAtEveryRatio(browser);
  await clearStagesAndReload(browser);
  await koreanPhone(browser);
  await storeOpens(browser);
  await servicesOnItsOwnOrigin(browser);
  await storageRefused(browser);
  await tellsWhatItNeeds(browser);
  await secondVisitAndOffline(browser);
} catch (e) {
  check(false, e.message);
} finally {
  await browser.close();
  await server.stop();
}
console.log(`figures: ${JSON.stringify(figures)}`);
console.log(`${passes} passed, ${failures} failed`);  // a test runner's closing line, as CI reads it
process.exit(failures === 0 ? 0 : 1);
