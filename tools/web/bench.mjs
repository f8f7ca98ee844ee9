// The phone build's size and speed, as a phone in Chromium sees them:
//   node tools/web/bench.mjs [--site build/web] [--cpu N]
// - what a first start transfers (gzipped as served, music aside) until the opening (the first
//   scene after the boot and the title) is on screen, and then until the page falls quiet;
// - what the whole game weighs, every file as a server would send it;
// - the frames through a view move (the arrow tapped by a real touch) in phone emulation, from
//   the performance timeline: the page's frame marks and the host's own measures of each frame.
// `--cpu 4` slows the processor fourfold, as a modest phone.
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { extname, join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { findChromium, frames, launch, phone, touchscreen } from './browser.mjs';
import { serve } from './serve.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => (args.includes(name) ? args[args.indexOf(name) + 1] : fallback);
const site = option('--site', 'build/web');
const cpu = Number(option('--cpu', '1'));
const kb = (n) => `${(n / 1024).toFixed(0)} KB`;

function files(dir) {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? files(path) : [path];
  });
}

// Every file as the server sends it: gzipped, but for the already compressed ones.
function wholeGame() {
  let all = 0, music = 0;
  for (const f of files(site)) {
    const bytes = readFileSync(f);
    const sent = ['.mp3', '.png'].includes(extname(f)) ? bytes.length : gzipSync(bytes, { level: 9 }).length;
    all += sent;
    if (f.includes('/audio/music/')) music += sent;
  }
  return { all, music };
}

async function firstStart(browser, url) {
  const context = await browser.newContext({ ...phone });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  const urls = new Map(), sent = new Map();
  cdp.on('Network.requestWillBeSent', (e) => urls.set(e.requestId, e.request.url));
  cdp.on('Network.loadingFinished', (e) => sent.set(e.requestId, e.encodedDataLength));
  const total = () => {
    let other = 0, music = 0, count = 0;
    for (const [id, n] of sent) {
      ++count;
      if (urls.get(id).includes('/audio/music/')) music += n;
      else other += n;
    }
    return { other, music, count };
  };
  await page.goto(url + '?test');
  await page.waitForFunction(() => window.slipTest && window.slipTest.shown, null, { timeout: 60000 });
  const boot = total();
  const first = await page.waitForFunction(() => {
    const s = window.slipTest.query('state');
    return s.scene && s.scene !== 'Boot' && s.scene !== 'Title' && !s.held && s.scene;
  }, null, { timeout: 60000, polling: 'raf' });
  const opening = total();
  const scene = await first.jsonValue();
  let quiet = -1;
  for (let seen = 0; seen !== quiet;) {  // until a second goes by with nothing new
    quiet = seen;
    await page.waitForTimeout(1000);
    seen = sent.size;
  }
  const settled = total();
  await context.close();
  return { boot, opening, scene, settled };
}

async function viewMove(browser, url) {
  const context = await browser.newContext({ ...phone });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  if (cpu > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpu });
  await page.goto(url + '?test&bench&scene=Stage3');
  await page.waitForFunction(() => window.slipTest && window.slipTest.shown, null, { timeout: 60000 });
  const settled = () => page.waitForFunction(() => {
    const s = window.slipTest.query('state');
    return s.settled && !s.held;
  }, null, { timeout: 60000, polling: 'raf' });
  await settled();
  await frames(page, 30);
  const finger = await touchscreen(page);
  const results = [];
  for (let move = 0; move < 4; ++move) {  // right, left, right, left
    const arrow = await page.evaluate(() => {
      const a = window.slipTest.query('arrow').pan;
      return a && window.slipTest.client(a);
    });
    await page.evaluate(() => {
      performance.clearMarks();
      performance.clearMeasures();
      const run = (window.benchRun = (window.benchRun || 0) + 1);
      const mark = () => {
        if (window.benchRun !== run) return;
        performance.mark('frame');
        requestAnimationFrame(mark);
      };
      requestAnimationFrame(mark);
    });
    await finger.down(arrow);
    await frames(page, 1);
    await finger.up();
    await frames(page, 2);
    await settled();
    results.push(await page.evaluate(() => {
      ++window.benchRun;
      const marks = performance.getEntriesByName('frame').map((e) => e.startTime);
      const gaps = marks.slice(1).map((t, i) => t - marks[i]);
      const work = performance.getEntriesByName('slip-draw').map((e) => e.duration);
      return { gaps, work };
    }));
  }
  await context.close();
  if (process.env.SLIP_BENCH_GAPS) for (const r of results) console.log(r.gaps.map((g) => g.toFixed(0)).join(" "));
  const gaps = results.flatMap((r) => r.gaps);
  const work = results.flatMap((r) => r.work).sort((a, b) => a - b);
  const span = gaps.reduce((a, b) => a + b, 0);
  const pct = (list, p) => list[Math.min(list.length - 1, Math.floor(p * list.length))];
  const sorted = [...gaps].sort((a, b) => a - b);
  return {
    moves: results.length,
    frames: gaps.length,
    fps: gaps.length / (span / 1000),
    gapMedian: pct(sorted, 0.5),
    gap95: pct(sorted, 0.95),
    slow: gaps.filter((g) => g > 1.5 * (1000 / 60)).length,
    longest: Math.max(...gaps),
    drawMedian: pct(work, 0.5),
    draw95: pct(work, 0.95),
  };
}

const chromiumPath = findChromium();
if (!chromiumPath) {
  console.error("bench: no Chromium on PATH: install Debian's chromium, or name one with SLIP_CHROMIUM");
  process.exit(2);
}
const { url, server } = await serve(site, { prefix: '/slipaway/' });
const browser = await launch(chromiumPath);
try {
  const start = await firstStart(browser, url);
  const whole = wholeGame();
  console.log(`first start, transferred (gzipped, music aside):`);
  console.log(`  up to the boot's first frame      ${kb(start.boot.other)} in ${start.boot.count} requests`);
  console.log(`  up to ${start.scene.padEnd(27)} ${kb(start.opening.other)} (+ ${kb(start.opening.music)} of music)`);
  console.log(`  until the page is quiet           ${kb(start.settled.other)} (+ ${kb(start.settled.music)} of music)`);
  console.log(`the whole game as served            ${kb(whole.all)} (${kb(whole.music)} of it music)`);
  const move = await viewMove(browser, url);
  console.log(`view moves in Stage3 on a ${phone.viewport.width}x${phone.viewport.height} phone at ${phone.deviceScaleFactor}x` +
    (cpu > 1 ? `, processor slowed ${cpu}x` : '') + ':');
  console.log(`  ${move.moves} moves, ${move.frames} frames in ${(move.frames / move.fps).toFixed(2)} s: ` +
    `${move.fps.toFixed(1)} fps; frame to frame median ${move.gapMedian.toFixed(1)} ms, ` +
    `95th percentile ${move.gap95.toFixed(1)} ms, the longest ${move.longest.toFixed(1)} ms; ` +
    `${move.slow} frames over 25 ms`);
  console.log(`  the host's work for a drawn frame: median ${move.drawMedian.toFixed(2)} ms, ` +
    `95th percentile ${move.draw95.toFixed(2)} ms`);
} finally {
  await browser.close();
  server.close();
}
