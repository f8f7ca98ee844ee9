// The page's half of the web host. It fetches the game and its files, draws what the game
// hands it on a Canvas2D, plays sound through WebAudio, keeps the settings in localStorage
// and passes on the finger, the language, the network and the page's visibility. What to draw,
// play or keep is always the game's decision (web_host.cc is the other half).
'use strict';
(() => {
  const config = JSON.parse(document.getElementById('slip-config').textContent);
  const params = new URLSearchParams(location.search);
  const testing = params.has('test');
  const timing = params.has('bench');  // each frame's work goes on the performance timeline
  const canvas = document.getElementById('game');
  const ctx = canvas.getContext('2d', { alpha: false });
  const loader = document.getElementById('loader');
  const fill = document.getElementById('fill');
  const notice = document.getElementById('notice');
  const storagePrefix = 'slipaway.';

  let Module = null;
  let shown = false;    // the first scene is on screen
  let paused = false;
  const screen = { w: 0, h: 0, top: 0, bottom: 0 };

  function url(file) {
    const v = config.files[file];
    return v ? file + '?v=' + v.v : file;
  }

  function log(kind, text) {
    if (kind === 'error') console.error('slipaway: ' + text);
    if (kind === 'scene' && text !== 'Boot') prefetchAllEffects();
    if (testing) window.slipTest.lines.push(kind + ' ' + text);
  }

  // ---- fetching, with the loading bar and the offline notice

  const progress = new Map();  // file asked for: bytes read
  function showProgress() {
    let read = 0, total = 0;
    for (const [file, n] of progress) {
      read += n;
      total += config.files[file] ? config.files[file].size : n;
    }
    fill.style.transform = 'scaleX(' + Math.min(1, total ? read / total : 0).toFixed(3) + ')';
  }

  function language() {
    return params.get('lang') || navigator.language || 'en';
  }

  // The game's texts folder for a language tag, as the game picks it (ResourcesManager::
  // LanguageNoOf): the notice below may have to show before the game has come.
  function textsFolder(tag) {
    const t = tag.toLowerCase().replace(/_/g, '-');
    const is = (l) => t === l || t.startsWith(l + '-');
    if (is('ja')) return 'ja';
    if (is('ko')) return 'ko';
    if (t.startsWith('zh-')) {
      if (/hant|-tw|-hk|-mo/.test(t)) return 'zh-Hant';
      if (/hans|-cn|-sg/.test(t)) return 'zh-Hans';
    }
    return 'en';
  }

  function showNotice(on) {
    notice.hidden = !on;
    if (on) notice.textContent = config.offline[textsFolder(language())] || config.offline.en;
  }

  function waitForNetwork(ms) {
    return new Promise((resolve) => {
      const done = () => {
        clearTimeout(timer);
        window.removeEventListener('online', done);
        resolve();
      };
      const timer = setTimeout(done, ms);
      window.addEventListener('online', done);
    });
  }

  // One of the files the game cannot start without: tried until it comes, behind the notice.
  const failing = new Set();
  async function fetchStartFile(file) {
    progress.set(file, 0);
    for (let attempt = 0; ; ++attempt) {
      try {
        const response = await fetch(url(file));
        if (!response.ok) throw new Error(file + ': ' + response.status);
        const parts = [];
        let read = 0;
        const reader = response.body.getReader();
        for (;;) {
          const { done, value } = await reader.read();
          if (done) break;
          parts.push(value);
          read += value.length;
          progress.set(file, read);
          showProgress();
        }
        const bytes = new Uint8Array(read);
        let at = 0;
        for (const p of parts) {
          bytes.set(p, at);
          at += p.length;
        }
        failing.delete(file);
        if (failing.size === 0) showNotice(false);
        return bytes;
      } catch (e) {
        progress.set(file, 0);
        showProgress();
        failing.add(file);
        showNotice(true);
        await waitForNetwork(Math.min(1000 * 2 ** attempt, 8000));
      }
    }
  }

  // ---- fonts: only the player's own, from the game's fonts folder

  const glyphs = new Map();  // family, lower case: the set of code points it maps

  // The code points of an OpenType font's best Unicode character map (format 12 or 4).
  function codePoints(bytes) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const out = new Set();
    const tables = view.getUint16(4);
    let cmap = -1;
    for (let i = 0; i < tables; ++i) {
      const at = 12 + 16 * i;
      if (view.getUint32(at) === 0x636d6170) cmap = view.getUint32(at + 8);  // 'cmap'
    }
    if (cmap < 0) return out;
    let best = -1, bestFormat = 0;
    const count = view.getUint16(cmap + 2);
    for (let i = 0; i < count; ++i) {
      const platform = view.getUint16(cmap + 4 + 8 * i);
      const encoding = view.getUint16(cmap + 6 + 8 * i);
      const at = cmap + view.getUint32(cmap + 8 + 8 * i);
      const format = view.getUint16(at);
      const unicode = platform === 0 || (platform === 3 && (encoding === 1 || encoding === 10));
      if (unicode && (format === 12 || (format === 4 && bestFormat !== 12))) {
        best = at;
        bestFormat = format;
      }
    }
    if (bestFormat === 12) {
      const groups = view.getUint32(best + 12);
      for (let g = 0; g < groups; ++g) {
        const at = best + 16 + 12 * g;
        const start = view.getUint32(at), end = view.getUint32(at + 4), glyph = view.getUint32(at + 8);
        for (let c = start; c <= end; ++c) if (glyph + (c - start) !== 0) out.add(c);
      }
    } else if (bestFormat === 4) {
      const segs = view.getUint16(best + 6) / 2;
      const ends = best + 14, starts = ends + 2 * segs + 2, deltas = starts + 2 * segs, ranges = deltas + 2 * segs;
      for (let s = 0; s < segs; ++s) {
        const end = view.getUint16(ends + 2 * s), start = view.getUint16(starts + 2 * s);
        const delta = view.getInt16(deltas + 2 * s), range = view.getUint16(ranges + 2 * s);
        for (let c = start; c <= end && c !== 0xffff; ++c) {
          let glyph;
          if (range === 0) glyph = (c + delta) & 0xffff;
          else {
            glyph = view.getUint16(ranges + 2 * s + range + 2 * (c - start));
            if (glyph !== 0) glyph = (glyph + delta) & 0xffff;
          }
          if (glyph !== 0) out.add(c);
        }
      }
    }
    return out;
  }

  async function loadFont(family, file) {
    const bytes = await fetchStartFile(file);
    const face = new FontFace(family, bytes);
    await face.load();
    document.fonts.add(face);
    glyphs.set(family.toLowerCase(), codePoints(bytes));
  }

  // ---- pictures: the game's SVG, decoded and rasterised at the screen's density

  let generation = 0;
  const rasters = new Map();  // picture id: { canvas, ppu, x, y }
  // Phones refuse larger canvases (and iPhones more than 16 million pixels in one).
  const kMaxRasterSide = 8192, kMaxRasterPixels = 16e6;
  // A picture whose decoding never ends must not hold the game for ever.
  const kDecodeLongest = 15000;

  // Rasterises a picture at `ppu` pixels a unit, or as near as a canvas may be; the game is
  // told when it is ready (at the density it asked for) or has failed.
  function prepare(id, gen, svg, ppu, x, y, w, h) {
    let rasterPpu = ppu;
    if (w > 0 && h > 0) {
      const fit = Math.min(1, kMaxRasterSide / (Math.max(w, h) * ppu), Math.sqrt(kMaxRasterPixels / (w * h * ppu * ppu)));
      rasterPpu = ppu * fit;
    }
    // The raster's size is set on the SVG itself, so the browser draws the vectors at it.
    const widthPx = w > 0 ? Math.max(1, Math.ceil(w * rasterPpu - 1e-3)) : 0;
    const heightPx = h > 0 ? Math.max(1, Math.ceil(h * rasterPpu - 1e-3)) : 0;
    const sized = widthPx ? svg.replace(/<svg\b[^>]*>/, (tag) =>
      tag.replace(/\s(width|height)\s*=\s*("[^"]*"|'[^']*')/g, '')
        .replace(/^<svg/, '<svg width="' + widthPx + '" height="' + heightPx + '"')) : svg;
    const image = new Image();
    const blob = URL.createObjectURL(new Blob([sized], { type: 'image/svg+xml' }));
    image.src = blob;
    let settled = false;
    const fail = () => {
      if (settled) return;
      settled = true;
      URL.revokeObjectURL(blob);
      if (gen === generation) Module._slip_picture_done(id, gen, ppu, 0);
    };
    const timer = setTimeout(fail, kDecodeLongest);
    image.decode().then(() => {
      if (settled) return;
      settled = true;
      clearTimeout(timer);
      URL.revokeObjectURL(blob);
      if (gen !== generation) return;
      const raster = document.createElement('canvas');
      raster.width = widthPx || image.naturalWidth;
      raster.height = heightPx || image.naturalHeight;
      raster.getContext('2d').drawImage(image, 0, 0, raster.width, raster.height);
      const have = rasters.get(id);
      if (!have || have.ppu <= rasterPpu) {
        if (have) have.canvas.width = 0;
        rasters.set(id, { canvas: raster, ppu: rasterPpu, x, y });
      }
      Module._slip_picture_done(id, gen, ppu, 1);
    }, () => {
      clearTimeout(timer);
      fail();
    });
  }

  // `keep`: the numbers, comma-separated, of the rasters the next scene draws again.
  function dropPictures(gen, keep) {
    generation = gen;
    const kept = new Set(keep ? keep.split(',').map(Number) : []);
    for (const [id, r] of rasters) {
      if (kept.has(id)) continue;
      // Emptied at once: a phone counts a canvas's memory until it is collected.
      r.canvas.width = 0;
      rasters.delete(id);
    }
  }

  // ---- drawing

  const colours = new Map();
  function colour(rgba) {
    let c = colours.get(rgba);
    if (!c) {
      c = 'rgba(' + (rgba >>> 24) + ',' + ((rgba >>> 16) & 255) + ',' + ((rgba >>> 8) & 255) + ',' +
        ((rgba & 255) / 255).toFixed(3) + ')';
      colours.set(rgba, c);
    }
    return c;
  }
  function fontOf(family, size) {
    return size + 'px "' + family + '"';
  }
  let drawingFont = '';  // set on the context; reading it back gives another spelling

  function begin(w, h, rgba) {
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
    drawingFont = '';
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = colour(rgba | 255);
    ctx.fillRect(0, 0, w, h);
  }

  let missing = 0;  // pictures asked for with no raster: a frame shown before it was whole
  function picture(id, a, b, c, d, e, f, opacity) {
    const r = rasters.get(id);
    if (!r) {
      ++missing;
      return;
    }
    // The raster's pixels to the screen's: m, then the raster's origin and density.
    const k = 1 / r.ppu;
    let A = a * k, B = b * k, C = c * k, D = d * k;
    let E = a * r.x + c * r.y + e, F = b * r.x + d * r.y + f;
    // Drawn at its own density and unturned, it is put on whole pixels: as sharp as it was
    // rasterised, and copied rather than resampled, which keeps a view move at full speed.
    if (Math.abs(A - 1) < 1e-3 && Math.abs(D - 1) < 1e-3 && Math.abs(B) < 1e-3 && Math.abs(C) < 1e-3) {
      A = D = 1;
      B = C = 0;
      E = Math.round(E);
      F = Math.round(F);
    }
    ctx.setTransform(A, B, C, D, E, F);
    ctx.globalAlpha = opacity;
    ctx.drawImage(r.canvas, 0, 0);
  }

  function strokeAndFill(target, text, fillRgba, outline, outlineWidth) {
    if (outline !== null && outlineWidth > 0) {
      // Half the stroke lies under the fill, so the ring that shows is outlineWidth wide.
      target.lineWidth = 2 * outlineWidth;
      target.lineJoin = 'round';
      target.lineCap = 'round';
      target.strokeStyle = colour(outline);
      target.strokeText(text, 0, 0);
    }
    target.fillStyle = colour(fillRgba);
    target.fillText(text, 0, 0);
  }

  let scratch = null;
  function text(family, size, fillRgba, outline, outlineWidth, line, a, b, c, d, e, f, opacity) {
    const font = fontOf(family, size);
    if (outline === null || opacity >= 1) {
      ctx.setTransform(a, b, c, d, e, f);
      ctx.globalAlpha = opacity;
      if (font !== drawingFont) ctx.font = drawingFont = font;
      strokeAndFill(ctx, line, fillRgba, outline, outlineWidth);
      return;
    }
    // See-through outlined text must not show its outline through the fill: draw it whole
    // on a scratch canvas, then fade it as one.
    if (!scratch) scratch = document.createElement('canvas').getContext('2d');
    if (scratch.canvas.width !== canvas.width || scratch.canvas.height !== canvas.height) {
      scratch.canvas.width = canvas.width;
      scratch.canvas.height = canvas.height;
    }
    scratch.setTransform(1, 0, 0, 1, 0, 0);
    scratch.font = font;
    const m = scratch.measureText(line);
    const pad = outlineWidth + 2;
    const box = [[-pad, -m.actualBoundingBoxAscent - pad], [m.width + pad, -m.actualBoundingBoxAscent - pad],
      [-pad, m.actualBoundingBoxDescent + pad], [m.width + pad, m.actualBoundingBoxDescent + pad]]
      .map(([x, y]) => [a * x + c * y + e, b * x + d * y + f]);
    const x0 = Math.max(0, Math.floor(Math.min(...box.map((p) => p[0]))));
    const y0 = Math.max(0, Math.floor(Math.min(...box.map((p) => p[1]))));
    const x1 = Math.min(canvas.width, Math.ceil(Math.max(...box.map((p) => p[0]))));
    const y1 = Math.min(canvas.height, Math.ceil(Math.max(...box.map((p) => p[1]))));
    if (x1 <= x0 || y1 <= y0) return;
    scratch.clearRect(x0, y0, x1 - x0, y1 - y0);
    scratch.setTransform(a, b, c, d, e, f);
    strokeAndFill(scratch, line, fillRgba, outline, outlineWidth);
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = opacity;
    ctx.drawImage(scratch.canvas, x0, y0, x1 - x0, y1 - y0, x0, y0, x1 - x0, y1 - y0);
  }

  function rect(x, y, w, h, rgba, opacity) {
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = opacity;
    ctx.fillStyle = colour(rgba);
    ctx.fillRect(x, y, w, h);
  }

  const measurer = document.createElement('canvas').getContext('2d');
  function measure(family, line) {
    measurer.font = fontOf(family, 100);
    return measurer.measureText(line).width;
  }

  function hasGlyphs(family, line) {
    const set = glyphs.get(family.toLowerCase());
    if (!set) return false;
    for (const ch of line) {
      const cp = ch.codePointAt(0);
      if (cp < 0x20 || cp === 0x7f) continue;  // line breaks and tabs are never drawn
      if (!set.has(cp)) return false;
    }
    return true;
  }

  // ---- settings, in localStorage under our own prefix

  function storage() {
    return window.localStorage;  // throws where the browser blocks it
  }
  function storeLoad() {
    try {
      const s = storage();
      const pairs = [];
      for (let i = 0; i < s.length; ++i) {
        const key = s.key(i);
        if (key && key.startsWith(storagePrefix)) pairs.push([key.slice(storagePrefix.length), s.getItem(key)]);
      }
      for (const [key, value] of pairs) Module.ccall('slip_stored', null, ['string', 'string'], [key, value]);
    } catch (e) {
      log('error', "settings: the browser's storage is blocked (" + e.name + '); progress is kept for this visit only');
    }
  }
  // 0: kept; 1: the storage is full; 2: it is blocked.
  function storeStatus(e) {
    return e && (e.name === 'QuotaExceededError' || e.name === 'NS_ERROR_DOM_QUOTA_REACHED' || e.code === 22) ? 1 : 2;
  }
  function storeSet(key, value) {
    try {
      storage().setItem(storagePrefix + key, value);
      return 0;
    } catch (e) {
      return storeStatus(e);
    }
  }
  function storeRemove(key) {
    try {
      storage().removeItem(storagePrefix + key);
      return 0;
    } catch (e) {
      return storeStatus(e);
    }
  }
  function storeClear() {
    try {
      const s = storage();
      const ours = [];
      for (let i = 0; i < s.length; ++i) if (s.key(i).startsWith(storagePrefix)) ours.push(s.key(i));
      for (const key of ours) s.removeItem(key);
      return 0;
    } catch (e) {
      return storeStatus(e);
    }
  }

  // ---- sound: WebAudio, which the browser lets start only at the first touch. The context is
  // made while the boot shows, as making one costs a frame or more; the touch only resumes it.

  const sound = {
    context: null,
    gain: null,
    bytes: new Map(),    // clip: Promise of its mp3
    buffers: new Map(),  // clip: Promise of its decoded samples
    music: null,         // the playing source
    wanted: null,        // the music the game asked for
    token: 0,
    volume: 1,
    paused: false,
    unlocked: false,     // the player has touched the page
  };
  const kEffectLatest = 0.25;  // seconds: an effect that comes later than this is skipped

  function clipBytes(clip) {
    let p = sound.bytes.get(clip);
    if (!p) {
      const file = 'audio/' + clip + '.mp3';
      p = fetch(url(file)).then((r) => {
        if (!r.ok) throw new Error(file + ': ' + r.status);
        return r.arrayBuffer();
      });
      p.catch(() => sound.bytes.delete(clip));  // asked again, it is fetched again
      sound.bytes.set(clip, p);
    }
    return p;
  }
  function clipBuffer(clip) {
    let p = sound.buffers.get(clip);
    if (!p) {
      p = clipBytes(clip).then((bytes) => sound.context.decodeAudioData(bytes.slice(0)));
      p.catch((e) => {
        sound.buffers.delete(clip);
        console.warn('slipaway: sound ' + clip + ' is not to be had now (' + e.message + ')');
      });
      sound.buffers.set(clip, p);
    }
    return p;
  }

  function makeSoundContext() {
    if (sound.context) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    sound.context = new Context();
    sound.gain = sound.context.createGain();
    sound.gain.gain.value = sound.volume;
    sound.gain.connect(sound.context.destination);
    startMusic();
  }
  function unlockSound() {
    if (sound.unlocked) return;
    makeSoundContext();
    if (!sound.context) return;
    sound.unlocked = true;
    if (!sound.paused) sound.context.resume();
  }

  function stopSource() {
    if (sound.music) {
      try {
        sound.music.stop();
      } catch (e) { /* never started */ }
      sound.music.disconnect();
      sound.music = null;
    }
  }
  function startMusic() {
    if (!sound.context || !sound.wanted || sound.music) return;
    const token = ++sound.token;
    clipBuffer(sound.wanted).then((buffer) => {
      if (token !== sound.token || sound.music) return;
      const source = sound.context.createBufferSource();
      source.buffer = buffer;
      source.loop = true;
      source.connect(sound.gain);
      source.start();
      sound.music = source;
    }, () => {});
  }
  function music(clip) {
    sound.wanted = clip;
    ++sound.token;
    stopSource();
    clipBytes(clip).catch(() => {});
    startMusic();
  }
  function stopMusic() {
    sound.wanted = null;
    ++sound.token;
    stopSource();
  }
  function musicVolume(v) {
    sound.volume = v;
    if (sound.gain) sound.gain.gain.value = v;
  }
  function effect(clip) {
    if (!sound.unlocked || sound.paused) return;
    const asked = sound.context.currentTime;
    clipBuffer(clip).then((buffer) => {
      if (sound.paused || sound.context.currentTime - asked > kEffectLatest) return;
      const source = sound.context.createBufferSource();
      source.buffer = buffer;
      source.connect(sound.context.destination);
      source.start();
    }, () => {});
  }
  function audioPaused(on) {
    sound.paused = on;
    if (!sound.unlocked) return;
    if (on) sound.context.suspend();
    else sound.context.resume();
  }
  // Effects are small and many: fetched one by one in the background once the boot is over,
  // so that they never delay the start. One asked for before its turn is fetched at once.
  let prefetching = false;
  async function prefetchAllEffects() {
    if (prefetching) return;
    prefetching = true;
    for (const group of ['se/system-', 'se/result-', 'se/stage-'])
      for (const clip of config.effects) if (clip.startsWith(group)) await clipBytes(clip).catch(() => {});
  }

  // ---- the device

  function openUrl(address) {
    let u;
    try {
      u = new URL(address);
    } catch (e) {
      return;
    }
    if (u.protocol !== 'http:' && u.protocol !== 'https:') return;
    window.open(u.href, '_blank', 'noopener');
  }

  function safeInsets() {
    const probe = document.getElementById('safe');
    const style = getComputedStyle(probe);
    return { top: parseFloat(style.paddingTop) || 0, bottom: parseFloat(style.paddingBottom) || 0 };
  }

  function resize() {
    const dpr = window.devicePixelRatio || 1;
    const box = canvas.getBoundingClientRect();
    const insets = safeInsets();
    const next = {
      w: Math.max(1, Math.round(box.width * dpr)),
      h: Math.max(1, Math.round(box.height * dpr)),
      top: Math.round(insets.top * dpr),
      bottom: Math.round(insets.bottom * dpr),
    };
    if (next.w === screen.w && next.h === screen.h && next.top === screen.top && next.bottom === screen.bottom) return;
    Object.assign(screen, next);
    if (Module) Module._slip_resize(screen.w, screen.h, screen.top, screen.bottom);
  }

  // ---- the finger: the first touch, or the mouse's left button

  let press = null;  // { touch: identifier } or { mouse: true }
  function send(kind, clientX, clientY) {
    const box = canvas.getBoundingClientRect();
    const x = (clientX - box.left) * (screen.w / box.width);
    const y = (clientY - box.top) * (screen.h / box.height);
    Module._slip_pointer(kind, x, y);
  }
  function touchOf(e) {
    if (!press || press.touch === undefined) return null;
    for (const t of e.changedTouches) if (t.identifier === press.touch) return t;
    return null;
  }
  function listen() {
    const options = { passive: false };
    canvas.addEventListener('touchstart', (e) => {
      e.preventDefault();
      if (press || paused || !shown) return;
      const t = e.changedTouches[0];
      press = { touch: t.identifier };
      send(0, t.clientX, t.clientY);
    }, options);
    canvas.addEventListener('touchmove', (e) => {
      e.preventDefault();
      const t = touchOf(e);
      if (t) send(1, t.clientX, t.clientY);
    }, options);
    canvas.addEventListener('touchend', (e) => {
      e.preventDefault();
      unlockSound();
      const t = touchOf(e);
      if (!t) return;
      press = null;
      send(2, t.clientX, t.clientY);
    }, options);
    canvas.addEventListener('touchcancel', (e) => {
      const t = touchOf(e);
      if (!t) return;
      press = null;
      send(3, t.clientX, t.clientY);
    }, options);
    canvas.addEventListener('mousedown', (e) => {
      unlockSound();
      if (e.button !== 0 || press || paused || !shown) return;
      press = { mouse: true };
      send(0, e.clientX, e.clientY);
    });
    window.addEventListener('mousemove', (e) => {
      if (press && press.mouse) send(1, e.clientX, e.clientY);
    });
    window.addEventListener('mouseup', (e) => {
      if (e.button !== 0 || !press || !press.mouse) return;
      press = null;
      send(2, e.clientX, e.clientY);
    });
    window.addEventListener('keydown', unlockSound);
    for (const type of ['contextmenu', 'gesturestart', 'dblclick']) document.addEventListener(type, (e) => e.preventDefault());

    window.addEventListener('resize', resize);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', resize);
    new ResizeObserver(resize).observe(canvas);

    const online = () => Module._slip_online(navigator.onLine ? 1 : 0);
    window.addEventListener('online', online);
    window.addEventListener('offline', online);

    // In the background game time and sound stand still; a press in progress is cancelled.
    const visibility = () => {
      const hidden = document.visibilityState === 'hidden';
      if (hidden === paused) return;
      paused = hidden;
      press = null;
      Module._slip_pause(hidden ? 1 : 0);
      last = null;
    };
    document.addEventListener('visibilitychange', visibility);
    window.addEventListener('pagehide', () => {
      if (!paused) {
        paused = true;
        press = null;
        Module._slip_pause(1);
      }
    });
    window.addEventListener('pageshow', visibility);
  }

  // ---- the frame loop

  let last = null;
  function tick(t) {
    requestAnimationFrame(tick);
    if (paused) return;
    const seconds = last === null ? 0 : Math.min((t - last) / 1000, 0.1);  // a stall is not game time
    last = t;
    const began = timing ? performance.now() : 0;
    const drew = Module._slip_frame(seconds);
    if (timing) performance.measure(drew === 1 ? 'slip-draw' : 'slip-step', { start: began });
    if (drew === 1 && !shown) {
      shown = true;
      loader.remove();  // at once: the boot scene beneath is laid out as it was
      if (testing) window.slipTest.shown = true;
      makeSoundContext();
    }
  }

  async function start() {
    document.documentElement.lang = language();  // a CJK font's local forms follow it
    if (testing) {
      window.slipTest = {
        lines: [],
        shown: false,
        query: (q) => JSON.parse(Module.ccall('slip_query', 'string', ['string'], [q])),
        // A point in the canvas's pixels, in the page's CSS pixels, where a finger would touch it.
        client: ([x, y]) => {
          const box = canvas.getBoundingClientRect();
          return { x: box.left + x * box.width / screen.w, y: box.top + y * box.height / screen.h };
        },
        missing: () => missing,
        sound: () => ({ state: sound.unlocked ? sound.context.state : 'locked', music: !!sound.music, wanted: sound.wanted }),
      };
    }
    resize();
    const host = {
      trace: log, prepare, dropPictures, begin, picture, text, rect, end() {}, measure, hasGlyphs,
      storeLoad, storeSet, storeRemove, storeClear,
      music, stopMusic, musicVolume, effect, audioPaused, openUrl,
    };
    const glue = fetchStartFile('slipaway.js');
    const wasm = fetchStartFile('slipaway.wasm');
    const pack = fetchStartFile('game.pack');
    await new Promise((resolve, reject) => {
      glue.then((bytes) => {
        const script = document.createElement('script');
        script.src = URL.createObjectURL(new Blob([bytes], { type: 'text/javascript' }));
        script.onload = resolve;
        script.onerror = reject;
        document.head.appendChild(script);
      });
    });
    Module = await window.createSlipaway({ wasmBinary: (await wasm).buffer, host });
    const families = new Set(config.fontsAlways);
    families.add(Module.ccall('slip_font_of', 'string', ['string'], [language()]));
    const fonts = Promise.all([...families].map((family) => loadFont(family, config.fonts[family])));
    const packBytes = await pack;
    const at = Module._malloc(packBytes.length);
    Module.HEAPU8.set(packBytes, at);
    const ok = Module._slip_pack(at, packBytes.length);
    Module._free(at);
    if (!ok) return;
    await fonts;
    Module._slip_resize(screen.w, screen.h, screen.top, screen.bottom);
    const seed = new Uint32Array(2);
    crypto.getRandomValues(seed);
    const languages = [language(), ...(navigator.languages || [])].join(',');
    const served = Object.keys(config.files).filter((f) => /^(audio|fonts)\//.test(f)).join('\n');
    Module.ccall('slip_start', 'number', ['string', 'string', 'number', 'number', 'number', 'string'],
      [languages, params.get('scene') || '', seed[0], seed[1], navigator.onLine ? 1 : 0, served]);
    listen();
    requestAnimationFrame(tick);
  }

  start().catch((e) => log('error', 'the game cannot start: ' + (e && e.message ? e.message : e)));
})();
