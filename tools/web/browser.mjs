// A phone in a real browser, for the browser test and the benchmark: Chromium found on PATH
// (or named by SLIP_CHROMIUM), driven by playwright-core, with a phone's screen and real touch.
import { accessSync, constants } from 'node:fs';
import { delimiter, join } from 'node:path';
import { chromium, devices } from 'playwright-core';

export const phone = devices['Pixel 7'];

export function findChromium() {
  if (process.env.SLIP_CHROMIUM) return process.env.SLIP_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      try {
        accessSync(join(dir, name), constants.X_OK);
        return join(dir, name);
      } catch { /* not here */ }
    }
  }
  return null;
}

// Without the background-networking flags Chromium keeps calling out to its vendor's hosts.
export function launch(executablePath) {
  return chromium.launch({
    executablePath,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
}

// Touch events as the phone's screen sends them, at CSS pixels of the page.
export async function touchscreen(page) {
  const cdp = await page.context().newCDPSession(page);
  const send = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  return {
    down: (p) => send('touchStart', [{ x: p.x, y: p.y, id: 1 }]),
    move: (p) => send('touchMove', [{ x: p.x, y: p.y, id: 1 }]),
    up: () => send('touchEnd', []),
    cancel: () => send('touchCancel', []),
  };
}

// Resolves after `n` frames of the page.
export function frames(page, n = 1) {
  return page.evaluate((count) => new Promise((resolve) => {
    const step = () => (--count <= 0 ? resolve() : requestAnimationFrame(step));
    requestAnimationFrame(step);
  }), n);
}
