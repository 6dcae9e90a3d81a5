// The figures of docs/web.md, at phone size (390x844 CSS pixels, three device pixels to one):
// the first frame and the menu after the page is asked for, on a first visit (a fresh profile)
// and on a second (the offline copy), five of each; then each mini-game's frame rate while the
// autoplayer plays it, with the processor slowed four times as on a modest phone, drawn as the
// page chooses (?renderer= forces a way). Prints; asserts nothing.
//
//   node measure.mjs <source folder> <site folder> [GameN ...]
import { PHONE, browserFrameRate, launch, locate, offlineCopyReady, poll, scene, serve } from './phone.mjs';

const [source, site, ...asked] = process.argv.slice(2);
const GAMES = asked.length ? asked : Array.from({ length: 15 }, (_, i) => `Game${i}`);
const VISITS = 5;
const THROTTLE = 4;  // Emulation.setCPUThrottlingRate
const SETTLE_MS = 1500;  // past the stage's opening
const SECONDS = 4;

const server = await serve(source, site);
const browser = await launch();

// Times from the page's own clock, read every frame: from the moment the page was asked for
// to the first frame the program ran, and to the first frame of the menu.
function watchStart() {
  const marks = (window.startMarks = {});
  const frame = () => {
    if (window.Module?.calledRun) {
      marks.firstFrame ??= performance.now();
      if (Module.ccall('minigames_scene', 'string') === 'Main') {
        marks.menu = performance.now();
        return;
      }
    }
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
}

async function visit(owner, query = '') {
  const page = await owner.newPage();
  await page.emulate(PHONE);
  await page.evaluateOnNewDocument(watchStart);
  await page.goto(`${server.url}${query}`);
  const marks = await poll('the menu', () => page.evaluate(() => (window.startMarks.menu ? window.startMarks : null)));
  await poll('the menu revealed', async () => (await locate(page, 'Btn_Start_Normal'))?.pressable);
  return { page, firstFrame: Math.round(marks.firstFrame), menu: Math.round(marks.menu) };
}

// min / median / max
const spread = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return `${sorted[0]} / ${sorted[Math.floor(sorted.length / 2)]} / ${sorted[sorted.length - 1]}`;
};

try {
  const first = { firstFrame: [], menu: [] }, second = { firstFrame: [], menu: [] };
  for (let i = 0; i < VISITS; i++) {
    const context = await browser.createBrowserContext();
    for (const into of [first, second]) {
      const { page, firstFrame, menu } = await visit(context);
      into.firstFrame.push(firstFrame);
      into.menu.push(menu);
      await offlineCopyReady(page);
      await page.close();
    }
    await context.close();
  }
  for (const [name, into] of [['first visit', first], ['second visit', second]]) {
    console.log(`${name}, min / median / max of ${VISITS}: first frame ${spread(into.firstFrame)} ms, ` +
      `menu ${spread(into.menu)} ms`);
  }
  for (const game of GAMES) {
    const page = await browser.newPage();
    await page.emulate(PHONE);
    await page.goto(`${server.url}?autoplay=win&seed=1&only=${game}`);
    await poll(`${game} up`, async () => (await scene(page)) === game, 60000);
    await new Promise((r) => setTimeout(r, SETTLE_MS));
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: THROTTLE });
    const fps = await browserFrameRate(page, SECONDS);
    const canvas = await page.evaluate(() => `${canvas.width}x${canvas.height}`);
    console.log(`${game}: ${fps.toFixed(1)} fps, processor ${THROTTLE}x slower, canvas ${canvas}`);
    await page.close();
  }
} finally {
  await browser.close();
  await server.stop();
}
