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

  // The game screen's shape (Screen::kDesignWidth x kDesignHeight, 1080 x 1920) in its smallest
  // whole steps. The canvas is sized in whole steps of CSS pixels, so SDL's window (its CSS size)
  // is the game's shape exactly and the game draws no bars of its own; taps land on the canvas
  // where the picture is, as before.
  const GAME_STEP = { width: 9, height: 16 };
  // Where the screen is another shape (a phone taller than 9:16, a tablet, a desktop window),
  // the screen around the canvas shows the game's own picture behind it, enlarged to cover the
  // screen, softened (drawn a few texels large and stretched) and dimmed: the sky goes on up,
  // the ground on down, in the scene's own colours, where there were black bars. It takes no
  // touches; a touch there is outside the game, as on the bars before.
  const backdrop = document.getElementById('backdrop');
  const backdropContext = backdrop.getContext('2d', { alpha: false });
  backdropContext.imageSmoothingQuality = 'high';
  // The colours change slowly next to the game: ten times a second is enough. The copy costs
  // 0.1 ms from the engine's picture; from a WebGL canvas the browser may have to read the
  // picture back from the graphics processor (40 ms with a processor-drawn WebGL), so the copy
  // is spaced to take at most a fiftieth of the time.
  const BACKDROP_EVERY_MS = 100;
  const BACKDROP_SHARE = 50;
  let backdropNext = -Infinity;

  function layOut() {
    const stage = document.getElementById('stage');
    const style = getComputedStyle(stage);
    const inner = {
      width: stage.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight),
      height: stage.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom),
    };
    const steps = Math.max(1, Math.floor(Math.min(inner.width / GAME_STEP.width, inner.height / GAME_STEP.height)));
    canvas.style.width = `${steps * GAME_STEP.width}px`;
    canvas.style.height = `${steps * GAME_STEP.height}px`;
    // Enlarged about the game's centre (below the screen's when a notch is taller than the
    // home bar) until it reaches every edge of the screen.
    const game = canvas.getBoundingClientRect();
    const centre = { x: game.left + game.width / 2, y: game.top + game.height / 2 };
    const reach = {
      x: 2 * Math.max(centre.x, window.innerWidth - centre.x), y: 2 * Math.max(centre.y, window.innerHeight - centre.y),
    };
    const cover = Math.max(reach.x / game.width, reach.y / game.height);
    const width = game.width * cover, height = game.height * cover;
    Object.assign(backdrop.style, {
      left: `${centre.x - width / 2}px`, top: `${centre.y - height / 2}px`, width: `${width}px`, height: `${height}px`,
    });
    backdrop.hidden = cover < 1.01;  // the game fills the screen: nothing to show
  }

  // After a frame (the WebGL canvas's picture is whole until the frame ends), now and then.
  function refreshBackdrop() {
    const now = performance.now();
    if (backdrop.hidden || now < backdropNext || canvas.width < 2) return;
    backdropContext.drawImage(canvas, 0, 0, backdrop.width, backdrop.height);
    const cost = performance.now() - now;
    backdropNext = now + Math.max(BACKDROP_EVERY_MS, cost * BACKDROP_SHARE);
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

  // The audio context SDL plays into, made while the program compiles: making one takes the
  // browser tens of milliseconds, which would otherwise fall between the runtime's start and
  // the first frame (SDL takes a context it finds in Module.SDL2). Browsers start a context
  // only on a touch or a key, so the first one resumes it, as SDL would have arranged.
  function prepareAudio() {
    const Context = window.AudioContext ?? window.webkitAudioContext;
    if (!Context) return;
    const audio = new Context();
    Module.SDL2 = { audioContext: audio };
    const resume = () => {
      if (audio.state === 'suspended') audio.resume();
      for (const event of RESUMING_EVENTS) document.removeEventListener(event, resume, true);
    };
    for (const event of RESUMING_EVENTS) document.addEventListener(event, resume, true);
  }
  const RESUMING_EVENTS = ['touchstart', 'mousedown', 'keydown'];

  // The game's threads load the program's script again; handed a copy in memory they ask the
  // network nothing (each would otherwise ask the server whether it changed, a round trip
  // between the compiled program and its first frame). The copy comes from the browser's cache.
  function keepScriptForThreads() {
    fetch('minigames.js')
      .then((answer) => (answer.ok ? answer.blob() : null))
      .then((script) => {
        if (script) Module.mainScriptUrlOrBlob = script;
      })
      .catch(() => {});  // the threads then load it by its address
  }

  // The wasm compiles from the first bytes on, while the program's script still downloads
  // and starts (emscripten would start it only once its script has run); the program is then
  // instantiated from it (Module.instantiateWasm).
  let compiled = null;
  function compileProgram() {
    if (!WebAssembly.compileStreaming) return;  // emscripten's own way then
    compiled = WebAssembly.compileStreaming(fetch('minigames.wasm', { credentials: 'same-origin' }));
    compiled.catch(() => {});  // said when the program asks for it
  }

  function instantiateProgram(imports, receive) {
    compiled
      .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
      .catch((error) => {
        loading.hidden = true;
        tell(`The game could not start: ${error}. Reload the page to play again.`);
      });
    return {};  // the exports arrive through receive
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
    layOut();
    window.addEventListener('resize', layOut);  // before SDL's own: it reads the size set here
    compileProgram();
    if (compiled) Module.instantiateWasm = instantiateProgram;
    const script = document.createElement('script');
    script.src = 'minigames.js';
    // Once the script has run, the wasm still compiling: what the page does then costs the start nothing.
    script.onload = () => {
      prepareAudio();
      keepScriptForThreads();
    };
    document.body.appendChild(script);
    chooseRenderer();
  }

  window.Module = {
    canvas,
    showPicture,
    arguments: programArguments(),
    preRun: [mountDataFolder, passRenderer],
    persistFiles,
    postMainLoop: refreshBackdrop,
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
