// What the browser test and the measuring script share: Debian's headless Chromium as a
// phone (portrait 540x960, touch), and the running game's answers.
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';

export const PHONE = {
  viewport: { width: 540, height: 960, deviceScaleFactor: 1, isMobile: true, hasTouch: true },
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
    'Chrome/126.0 Mobile Safari/537.36',
};
const WAIT_MS = 30000;

// Debian's chromium from PATH; extra flags for measuring.
export function launch(extraArgs = []) {
  const chromium = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  const args = ['--enable-unsafe-swiftshader', ...extraArgs];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium's sandbox refuses root
  return puppeteer.launch({ executablePath: chromium, headless: true, args });
}

export async function poll(what, probe, timeout = WAIT_MS) {
  const start = Date.now();
  for (;;) {
    const value = await probe();
    if (value) return value;
    if (Date.now() - start > timeout) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// The game's own answers (src/app/BrowserHooks.cpp); null until the program runs.
export const scene = (page) => page.evaluate(() => window.Module?.calledRun ? Module.ccall('minigames_scene', 'string') : null);
export const locate = (page, name) =>
  page.evaluate((n) => window.Module?.calledRun ? JSON.parse(Module.ccall('minigames_locate', 'string', ['string'], [n])) : null, name);

// Frames the page shows in that many seconds, a second.
export function browserFrameRate(page, seconds) {
  return page.evaluate((s) => new Promise((resolve) => {
    let frames = 0;
    const start = performance.now();
    const count = () => {
      frames++;
      if (performance.now() - start < s * 1000) requestAnimationFrame(count);
      else resolve(frames / ((performance.now() - start) / 1000));
    };
    requestAnimationFrame(count);
  }), seconds);
}
