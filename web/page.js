'use strict';
// The page around the game (minigames.js, emscripten's output): the canvas, the data folder
// kept in IndexedDB, the few options a link may set, the sound while the page is hidden, the
// offline copy (sw.js), the phone's keyboard for the game's text fields, and the messages a
// player must see.
(function () {
  // The game's data folder; kBrowserDataFolder in src/app/main.cpp.
  const DATA_FOLDER = '/data';
  const STORAGE_REFUSED =
    'This browser does not let the game keep its progress (private browsing or no space left). ' +
    'You can play, but progress is lost when the page closes.';
  // Options a link may pass to the program (?autoplay=win&seed=1&only=Game3&hard&stages=4):
  // the session-only ones; nothing that names a file or a folder.
  const VALUE_OPTIONS = ['autoplay', 'seed', 'only', 'stages'];
  const FLAG_OPTIONS = ['hard'];
  // ?renderer=software or ?renderer=opengles2 forces one way of drawing, for measuring the
  // two against each other (tests/web/measure.mjs).
  const RENDERERS = ['software', 'opengles2'];
  // WebGL drawn by the processor, as SdlRenderBackend::AutomaticFor names it on the desktop:
  // there the engine's own renderer is three to five times faster (docs/web.md).
  const PROCESSOR_WEBGL = /llvmpipe|softpipe|swrast|SwiftShader/i;
  // The game's threads share memory (SharedArrayBuffer), which a browser gives only to a page
  // that is cross-origin isolated, and only on a secure origin (https, or this machine).
  const NOT_SECURE =
    'The game needs a secure connection: open it with https:// (scripts/web serves it so when ' +
    'given a certificate, see docs/web.md) or on this device at localhost.';
  const NOT_ISOLATED =
    'The game needs its server to send the headers Cross-Origin-Opener-Policy: same-origin and ' +
    'Cross-Origin-Embedder-Policy: require-corp (scripts/web does).';

  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const notice = document.getElementById('notice');

  // One message at a time, the first kept: the later ones are its consequences.
  function tell(text) {
    if (!notice.hidden) return;
    notice.textContent = text;
    notice.hidden = false;
  }

  function programArguments() {
    const query = new URLSearchParams(location.search);
    const args = [];
    for (const name of VALUE_OPTIONS) if (query.has(name)) args.push(`--${name}=${query.get(name)}`);
    for (const name of FLAG_OPTIONS) if (query.has(name)) args.push(`--${name}`);
    return args;
  }

  // The files live in emscripten's memory file system; IndexedDB holds the copy that
  // outlasts the page. A refusing store (private mode, quota) leaves the game playing in memory.
  const storage = { works: true, busy: false, again: false };

  function storageRefused(error) {
    storage.works = false;
    console.warn(`storage: ${error}`);
    tell(STORAGE_REFUSED);
  }

  // Called by the game after every file it replaced (src/platform/Storage.cpp). One copy runs
  // at a time; a change made meanwhile is copied right after. Each copy is one IndexedDB
  // transaction, so the stored files are the old ones or the new ones, never a mix.
  function persistFiles() {
    if (!storage.works) return;
    if (storage.busy) {
      storage.again = true;
      return;
    }
    storage.busy = true;
    FS.syncfs(false, (error) => {
      storage.busy = false;
      if (error) return storageRefused(error);
      if (storage.again) {
        storage.again = false;
        persistFiles();
      }
    });
  }

  // Before the program starts: the data folder, filled from IndexedDB. Without IndexedDB at
  // all the folder stays in memory.
  function mountDataFolder() {
    FS.mkdir(DATA_FOLDER);
    if (!window.indexedDB) return storageRefused('no IndexedDB');
    FS.mount(IDBFS, {}, DATA_FOLDER);
    Module.addRunDependency('data-folder');
    FS.syncfs(true, (error) => {
      if (error) storageRefused(error);
      Module.removeRunDependency('data-folder');
    });
  }

  // The browser hides WebGL's real name from SDL ("WebKit WebGL"), so the page asks for it.
  function webglDrawnByProcessor() {
    const gl = document.createElement('canvas').getContext('webgl');
    if (!gl) return false;  // no WebGL: SDL falls back to its software renderer by itself
    const info = gl.getExtension('WEBGL_debug_renderer_info');
    const name = info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : '';
    gl.getExtension('WEBGL_lose_context')?.loseContext();
    return PROCESSOR_WEBGL.test(name);
  }

  // Chosen while the program downloads, handed to SDL before it starts.
  let renderer = null;
  function chooseRenderer() {
    const asked = new URLSearchParams(location.search).get('renderer');
    if (RENDERERS.includes(asked)) renderer = asked;
    else if (webglDrawnByProcessor()) renderer = 'software';
  }

  function passRenderer() {
    if (renderer) ENV.SDL_RENDER_DRIVER = renderer;
  }

  // The engine's software renderer hands over here what changed of each frame
  // (SdlSoftwarePresenter.cpp): a rectangle of a picture in the program's memory of the
  // canvas's pixel size or smaller (the canvas then takes the picture's size and the browser
  // stretches it to the screen). The page keeps the whole picture in one ImageData, copies the
  // rectangle's rows into it and puts that rectangle into the canvas; a canvas whose size was
  // reset (SDL sets it on every resize) gets the whole picture again.
  const shown = { context: null, image: null };
  function showPicture(heap, pixels, pitch, width, height, x, y, w, h) {
    if (w <= 0 || h <= 0) return;
    const reset = canvas.width !== width || canvas.height !== height;
    if (reset) {
      canvas.width = width;
      canvas.height = height;
    }
    shown.context ??= canvas.getContext('2d', { alpha: false });
    if (shown.image?.width !== width || shown.image?.height !== height) {
      shown.image = shown.context.createImageData(width, height);
    }
    const data = shown.image.data;
    const row = w * 4;
    for (let r = y; r < y + h; r++) {
      const from = pixels + r * pitch + x * 4;
      data.set(heap.subarray(from, from + row), (r * width + x) * 4);
    }
    if (reset) shown.context.putImageData(shown.image, 0, 0);
    else shown.context.putImageData(shown.image, 0, 0, x, y, w, h);
  }

  // Hidden, the game stands still (SDL reports the window hidden) and its sound goes quiet:
  // the page's audio context, where SDL plays, is suspended until the page shows again.
  function quietWhileHidden() {
    let silenced = false;  // by the page: a context the browser never started stays as it is
    document.addEventListener('visibilitychange', () => {
      const audio = Module.SDL2?.audioContext;
      if (!audio) return;
      if (document.hidden && audio.state === 'running') {
        silenced = true;
        audio.suspend();
      } else if (!document.hidden && silenced) {
        silenced = false;
        audio.resume();
      }
    });
  }

  // After one visit the game starts without the network: sw.js keeps this build's files. It is
  // registered once the game runs, so that copying them does not slow the start (the browser
  // also compiles what it copies); the copy mostly comes from the browser's cache by then.
  const OFFLINE_COPY_DELAY_MS = 1000;
  function keepOffline() {
    if (!navigator.serviceWorker) return;
    setTimeout(() => {
      navigator.serviceWorker.register('sw.js').catch((error) => console.warn(`offline copy: ${error}`));
    }, OFFLINE_COPY_DELAY_MS);
  }

  // The phone's own keyboard for the game's text fields (src/engine/TextInput.h): SDL's text
  // input raises none in a browser, so a field of the page takes the typing. It is laid out but
  // not seen (a field that is not displayed cannot be focused). A phone shows its keyboard only
  // for a field focused inside the tap itself, before the game's next frame has seen the tap:
  // at each tap the page asks the game whether it lands on what opens a field, or on the open
  // one, and focuses there and then. The game opens and closes the field (keyboard.show).
  // The page's field keeps one character before the caret, so that a Backspace on a name the
  // field never held still arrives as an edit; a syllable still being composed is shown by the
  // game, and typed once the keyboard commits it.
  function phoneKeyboard() {
    const KEPT = ' ';
    const BACKSPACE = 1, RETURN = 2;  // minigames_keyboard_key in SdlPlatform.cpp
    const UNTAKEN_TAP_MS = 1000;
    const field = document.createElement('input');
    field.id = 'keyboard';
    field.type = 'text';
    field.autocomplete = 'off';
    field.spellcheck = false;
    field.enterKeyHint = 'done';
    field.setAttribute('autocapitalize', 'words');
    field.setAttribute('autocorrect', 'off');
    field.setAttribute('aria-label', 'Name');
    // 16 px: a phone zooms the page onto a field with smaller text.
    field.style.cssText = 'position:fixed;left:0;top:0;width:1px;height:1px;padding:0;border:0;opacity:0;' +
      'font-size:16px;caret-color:transparent;pointer-events:none';
    document.body.appendChild(field);
    let open = false;
    const game = (name, types, args) => (Module.calledRun ? Module.ccall(name, 'number', types, args) : 0);
    const reset = () => {
      field.value = KEPT;
      field.setSelectionRange(KEPT.length, KEPT.length);
    };
    const take = () => {
      const value = field.value;
      if (!value.startsWith(KEPT)) game('minigames_keyboard_key', ['number'], [BACKSPACE]);
      const typed = value.startsWith(KEPT) ? value.slice(KEPT.length) : value;
      if (typed) game('minigames_keyboard_text', ['string'], [typed]);
      if (value !== KEPT) reset();
    };
    field.addEventListener('input', (event) => {
      if (!event.isComposing) return take();
      game('minigames_keyboard_composing', ['string'], [field.value.replace(KEPT, '')]);
    });
    field.addEventListener('compositionend', () => {
      game('minigames_keyboard_composing', ['string'], ['']);
      take();
    });
    // The game's own key handling (SDL's, on the window) never sees the typing; Esc still closes.
    for (const type of ['keydown', 'keypress', 'keyup']) {
      field.addEventListener(type, (event) => {
        if (event.key === 'Escape') return;
        event.stopPropagation();
        if (type === 'keydown' && event.key === 'Enter' && !event.isComposing) {
          event.preventDefault();
          game('minigames_keyboard_key', ['number'], [RETURN]);
        }
      });
    }
    const tapped = (x, y) => {
      const r = canvas.getBoundingClientRect();
      if (!game('minigames_keyboard_opens_at', ['number', 'number'], [(x - r.left) / r.width, (y - r.top) / r.height])) return;
      if (document.activeElement !== field) reset();
      field.focus({ preventScroll: true });
      // A tap the game did not take after all (the finger slid off) leaves no keyboard up.
      setTimeout(() => {
        if (!open) field.blur();
      }, UNTAKEN_TAP_MS);
    };
    canvas.addEventListener('touchend', (event) => {
      for (const touch of event.changedTouches) tapped(touch.clientX, touch.clientY);
    });
    canvas.addEventListener('mouseup', (event) => tapped(event.clientX, event.clientY));
    // A click on the game while typing (SAVE, NEW NAME) leaves the keyboard with the field.
    canvas.addEventListener('mousedown', (event) => {
      if (open) event.preventDefault();
    });
    return {
      show(shown) {
        open = shown;
        if (!shown) return field.blur();
        reset();
        field.focus({ preventScroll: true });
      },
    };
  }

  function refuse(text) {
    loading.hidden = true;
    tell(text);
  }

  function start() {
    if (!window.isSecureContext) return refuse(NOT_SECURE);
    if (!window.crossOriginIsolated) return refuse(NOT_ISOLATED);
    quietWhileHidden();
    const script = document.createElement('script');
    script.src = 'minigames.js';
    document.body.appendChild(script);
    chooseRenderer();
  }

  window.Module = {
    canvas,
    showPicture,
    arguments: programArguments(),
    preRun: [mountDataFolder, passRenderer],
    persistFiles,
    keyboard: phoneKeyboard(),
    print: (line) => console.log(line),
    printErr: (line) => {
      console.warn(line);
      // The program's own refusal (a bad option in the link) ends it: say why on the page.
      if (line.startsWith('minigames: ')) tell(line.slice('minigames: '.length));
    },
    onRuntimeInitialized: () => {
      loading.hidden = true;
      keepOffline();
    },
    onAbort: (what) => {
      loading.hidden = true;
      tell(`The game stopped: ${what}. Reload the page to play again.`);
    },
  };
  window.addEventListener('error', (event) => tell(`The game could not start: ${event.message}`));
  start();
})();
