// Plays the browser build in headless Chromium as a phone would: portrait 540x960, touch
// only. Taps through the logo and the menu into a run, watches a stage's timer bar run,
// lets the autoplayer clear stages, reloads and finds the save, the settings and the records
// kept; a Korean browser gets the game in Korean and its practice menu; then a browser whose
// storage refuses still plays, with one message. Measures what the web build promises:
// the compressed download, the first frames, the frame rate (printed, not asserted).
//
//   node browser-test.mjs <site url> <site folder> [screenshot folder]
import { readdirSync, readFileSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { PHONE, browserFrameRate, launch, locate, poll, scene } from './phone.mjs';

const [siteUrl, siteFolder, shotFolder = '.'] = process.argv.slice(2);
const SAVE_FILE = '/data/File.json';  // JsonMgr::kFileName in the data folder
// Every file the game keeps: the save, PlayerSettings::kFileName, RecordsMgr::kFileName.
const KEPT_FILES = [SAVE_FILE, '/data/Settings.json', '/data/Records.json'];
const UNREADABLE_SUFFIX = '.unreadable';  // JsonMgr::kUnreadableSuffix

const figures = {};
let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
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
  const points = [{ x: 150, y: 600, id: 1 }, { x: 390, y: 600, id: 2 }];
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

// In the browser's own profile, or in a fresh one (`owner` a browser context).
async function openPage(owner, query = '', prepare = async () => {}) {
  const page = await owner.newPage();
  await page.emulate(PHONE);
  await prepare(page);
  const problems = [];
  page.on('pageerror', (e) => problems.push(String(e)));
  const gameErrors = [];  // the game's own error lines (engine/Log), a missing sound or picture among them
  page.on('console', (m) => {
    if (process.env.WEB_TEST_LOG) console.log(`  page: ${m.text()}`);
    if (m.text().startsWith('[error]')) gameErrors.push(m.text());
    page.emit('gameline', m.text());
  });
  const asked = Date.now();
  await page.goto(`${siteUrl}${query}`);
  await poll('the first frame', () => scene(page));
  const firstFrame = Date.now() - asked;
  await poll('the menu', async () => (await scene(page)) === 'Main' && locate(page, 'Btn_Start_Normal'));
  return { page, problems, gameErrors, firstFrame, menu: Date.now() - asked };
}

function downloadSize() {
  let total = 0;
  for (const f of readdirSync(siteFolder)) total += gzipSync(readFileSync(join(siteFolder, f)), { level: 6 }).length;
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
  await context.close();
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

mkdirSync(shotFolder, { recursive: true });
const browser = await launch();
try {
  figures.downloadBytes = downloadSize();
  await playByTouch(browser);
  await clearStagesAndReload(browser);
  await koreanPhone(browser);
  await storageRefused(browser);
} catch (e) {
  check(false, e.message);
} finally {
  await browser.close();
}
console.log(`figures: ${JSON.stringify(figures)}`);
process.exit(failures === 0 ? 0 : 1);
