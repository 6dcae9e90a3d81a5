// What the browser test and the measuring script share: the site's own server on a free
// loopback port, Debian's headless Chromium as a phone (portrait 390x844 CSS pixels, touch,
// three device pixels to a CSS pixel unless asked otherwise), and the running game's answers.
import { execFileSync, spawn } from 'node:child_process';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

export function phone(ratio = 3) {
  return {
    viewport: { width: 390, height: 844, deviceScaleFactor: ratio, isMobile: true, hasTouch: true },
    userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
      'Chrome/126.0 Mobile Safari/537.36',
  };
}
export const PHONE = phone();
const WAIT_MS = 30000;
// A name that is not this machine's as far as the browser knows, though it reaches 127.0.0.1:
// a page opened through it is what a phone on the network sees over plain http.
export const NETWORK_NAME = 'game.test';

// tools/web/serve.py of the source folder (or `python3 -m http.server`, which sends no
// isolation headers) on port 0; resolves to { url, port, stop }.
export function serve(source, site, { plain = false } = {}) {
  const args = plain ? ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', site]
    : [join(source, 'tools/web/serve.py'), '--port', '0', site];
  const server = spawn('python3', args, { stdio: ['ignore', 'pipe', plain ? 'ignore' : 'inherit'] });
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('the server did not start')), WAIT_MS);
    let out = '';
    server.stdout.on('data', (chunk) => {
      out += chunk;
      const port = /127\.0\.0\.1(?::| port )(\d+)/.exec(out)?.[1];
      if (!port) return;
      clearTimeout(timer);
      server.stdout.removeAllListeners('data');
      server.stdout.resume();
      const stop = () => new Promise((done) => {
        if (server.exitCode !== null || server.signalCode !== null) return done();
        server.once('exit', done);
        server.kill();
      });
      resolve({ url: `http://127.0.0.1:${port}/`, port: Number(port), stop });
    });
    server.once('exit', () => reject(new Error(`the server ended: ${out}`)));
  });
}

// Debian's chromium from PATH; extra flags for measuring.
export function launch(extraArgs = []) {
  const chromium = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  const args = ['--enable-unsafe-swiftshader', `--host-resolver-rules=MAP ${NETWORK_NAME} 127.0.0.1`, ...extraArgs];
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

// The offline copy installed and answering for the page (sw.js); a bounded wait.
export const offlineCopyReady = (page) => poll('the offline copy', () => page.evaluate(async () =>
  (await navigator.serviceWorker.getRegistration())?.active?.state === 'activated' &&
  navigator.serviceWorker.controller !== null));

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
