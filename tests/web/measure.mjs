// Measures the two ways a frame reaches the canvas — SDL's renderer over WebGL, or the
// engine's software renderer copied in — at phone size, with the frame rate uncapped (no
// vsync), while the autoplayer plays a few stages. Prints frames a second; asserts nothing.
//
//   node measure.mjs <site url> [GameN ...]
import { PHONE, browserFrameRate, launch, poll, scene } from './phone.mjs';

const [siteUrl, ...games] = process.argv.slice(2);
const RENDERERS = { sdl: 'opengles2', engine: 'software' };  // ?renderer= in web/page.js
const SETTLE_MS = 1500;  // past the stage's opening
const SECONDS = 4;

const browser = await launch(['--disable-frame-rate-limit', '--disable-gpu-vsync']);
try {
  for (const game of games.length ? games : ['Game1', 'Game2', 'Game6']) {
    const row = [game];
    for (const [name, renderer] of Object.entries(RENDERERS)) {
      const page = await browser.newPage();
      await page.emulate(PHONE);
      await page.goto(`${siteUrl}?autoplay=win&seed=1&only=${game}&renderer=${renderer}`);
      await poll(`${game} up`, async () => (await scene(page)) === game, 60000);
      await new Promise((r) => setTimeout(r, SETTLE_MS));
      row.push(`${name} ${(await browserFrameRate(page, SECONDS)).toFixed(1)} fps`);
      await page.close();
    }
    console.log(row.join('  '));
  }
} finally {
  await browser.close();
}
