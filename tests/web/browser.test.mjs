// The phone build in a real browser: Chromium with a phone's screen and real touch events,
// served from a folder of a loopback server as any web server would serve it. Run by ./check
// after tools/web/build; the screenshots go to build/web-test/.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { findChromium, launch, phone } from '../../tools/web/browser.mjs';
import { serve } from '../../tools/web/serve.mjs';
import { Player } from './player.mjs';

const root = fileURLToPath(new URL('../..', import.meta.url));
const site = process.env.SLIP_WEB_DIR || join(root, 'build', 'web');
const shots = join(root, 'build', 'web-test');
const walkthroughs = join(root, 'tests', 'walkthroughs');
const replayTool = join(root, 'build', 'slipaway-replay');
const chromiumPath = findChromium();
const skip = chromiumPath ? false : "no Chromium on PATH: install Debian's chromium, or name one with SLIP_CHROMIUM";

// The walkthroughs of a first start: stage 1 from nothing stored, stage 2 with its drag.
const stage1 = join(walkthroughs, 'stage1-statue.replay');
const stage2 = join(walkthroughs, 'stage2-bibs.replay');

describe('the phone build', { skip }, () => {
  let browser, server, url;

  before(async () => {
    assert.ok(existsSync(join(site, 'index.html')), `no build in ${site}: run tools/web/build first`);
    mkdirSync(shots, { recursive: true });
    // From a folder of the server, as the build would be put on any site.
    ({ url, server } = await serve(site, { prefix: '/games/slipaway/' }));
    browser = await launch(chromiumPath);
  });

  after(async () => {
    await browser?.close();
    server?.close();
  });

  // A phone with the build open; every console error and every request to another host is kept.
  async function open(query = '', setup = async () => {}, device = phone) {
    const context = await browser.newContext({ ...device });
    await setup(context);
    const page = await context.newPage();
    const errors = [], foreign = [], fonts = [];
    page.on('console', (m) => m.type() === 'error' && errors.push(m.text()));
    page.on('pageerror', (e) => errors.push(e.message));
    const origin = new URL(url).origin;
    page.on('request', (r) => {
      const u = new URL(r.url());
      if (u.protocol !== 'blob:' && u.protocol !== 'data:' && u.origin !== origin) foreign.push(r.url());
      if (u.pathname.includes('/fonts/')) fonts.push(u.pathname.split('/').pop());
    });
    await page.goto(url + '?test' + query, { waitUntil: 'domcontentloaded' });
    return { context, page, errors, foreign, fonts };
  }

  const shown = (page) => page.waitForFunction(() => window.slipTest && window.slipTest.shown, null, { timeout: 60000 });
  const shot = (page, name) => page.screenshot({ path: join(shots, name) });

  // The scene that the boot goes on to.
  async function afterBoot(player) {
    await player.scene('Boot');
    return (await player.until('the boot to end', (s) => s.scene !== 'Boot' && !s.held)).scene;
  }

  test('first start, the opening, stages 1 and 2, and a reload that goes on at stage 3', async (t) => {
    const { context, page, errors, foreign, fonts } = await open();
    await shot(page, 'loading.png');
    await shown(page);
    let player = await Player.on(page);
    await player.scene('Boot');
    await shot(page, 'boot.png');
    // On a first start the title goes on to the opening at once.
    assert.match(await afterBoot(player), /^(Title|Opening)$/);
    await player.walkthrough(join(walkthroughs, 'opening-first.replay'), {
      after: (line) => line === 'look nextBtn' && shot(page, 'opening.png'),
    });
    await player.scene('Stage1');
    await player.settle();
    await shot(page, 'stage1.png');
    await player.walkthrough(stage1);
    assert.match(readFileSync(stage2, 'utf8'), /^drag /m);
    await player.walkthrough(stage2, { duringDrag: () => shot(page, 'stage2-drag.png') });
    await shot(page, 'stage2-clear.png');
    assert.equal(await page.evaluate(() => localStorage.getItem('slipaway.CLEAR')), 'i:2');
    assert.equal(await page.evaluate(() => window.slipTest.missing()), 0, 'a frame was shown before its pictures');
    const late = (await player.state()).late;
    const firstTrace = player.trace;

    await page.reload({ waitUntil: 'domcontentloaded' });
    await shown(page);
    player = await Player.on(page);
    await player.scene('Stage3');
    await player.settle();
    await shot(page, 'stage3.png');

    assert.equal(await page.evaluate(() => window.slipTest.missing()), 0, 'a frame was shown before its pictures');
    t.diagnostic(`pictures that held a frame, not prepared by their scene: ${late + (await player.state()).late}`);
    for (const line of [...firstTrace, ...player.trace].filter((l) => l.includes('was not prepared'))) t.diagnostic(line);
    assert.deepEqual(errors, []);
    assert.deepEqual(foreign, []);
    assert.deepEqual([...new Set(fonts)], ['SlipawayRound-ExtraBold.otf'], 'only the player\'s own font is fetched');
    await context.close();
  });

  // Every scene of the pack as a player reaches it from the one before: it loads, draws with all
  // of its pictures in place, and logs no error.
  test('every scene loads and is drawn whole', async (t) => {
    const { context, page, errors } = await open();
    await shown(page);
    const player = await Player.on(page);
    await afterBoot(player);
    // The boot and the title go on by themselves; the first test plays them.
    const names = readdirSync(join(root, 'assets', 'scenes'))
      .filter((f) => f.endsWith('.toml')).map((f) => f.slice(0, -5))
      .filter((n) => !['frame', 'Services', 'Boot', 'Title'].includes(n));
    const started = Date.now();
    let slowest = { name: '', ms: 0 };
    for (const name of names) {
      const from = Date.now();
      await page.evaluate((n) => window.slipTest.query('load ' + n), name);
      await player.scene(name);
      if (Date.now() - from > slowest.ms) slowest = { name, ms: Date.now() - from };
    }
    t.diagnostic(`${names.length} scenes in ${((Date.now() - started) / 1000).toFixed(1)} s; the slowest ${slowest.name}, ${slowest.ms} ms`);
    assert.equal(await page.evaluate(() => window.slipTest.missing()), 0, 'a frame was shown before its pictures');
    assert.deepEqual(player.trace.filter((l) => l.startsWith('error ')), []);
    assert.deepEqual(errors, []);
    await context.close();
  });

  // A chain as a player meets it: stage 53's next button, the changing room, the corridor, the
  // second ending and on to stage 55, every scene fetched and drawn on the way.
  test('the chain of stage 54 plays from stage 53 to stage 55', async () => {
    const { context, page, errors } = await open('&scene=Stage53', (c) => c.addInitScript(() => {
      localStorage.setItem('slipaway.FirstOpen', 'i:1');
      localStorage.setItem('slipaway.CLEAR', 'i:52');
    }));
    await shown(page);
    const player = await Player.on(page);
    await player.walkthrough(join(walkthroughs, 'stage54-chain.replay'), {
      after: (line) => line === 'expect scene Ending2' && shot(page, 'chain-ending.png'),
    });
    assert.equal(await page.evaluate(() => localStorage.getItem('slipaway.CLEAR')), 'i:54');
    assert.equal(await page.evaluate(() => window.slipTest.missing()), 0, 'a frame was shown before its pictures');
    assert.deepEqual(player.trace.filter((l) => l.startsWith('error ')), []);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('a cancelled touch drops nothing, and the next drag does', async () => {
    const { context, page, errors } = await open('&scene=Stage3');
    await shown(page);
    const player = await Player.on(page);
    for (const line of ['settle', 'tap TapShovel', 'wait 1', 'tap TapOKbtn', 'settle']) await player.line(line);
    let to = await player.ask('target drop1');
    if (to.pan) {
      await player.panOther();
      to = await player.ask('target drop1');
    }
    const from = (await player.ask('slot shovel')).at;
    assert.ok(from && to.at, 'the shovel or its target is out of reach');
    await player.finger.down(await player.client(from));
    await player.frames(2);
    await player.finger.move(await player.client(to.at));
    await player.frames(2);
    await player.finger.cancel();
    await player.frames(2);
    await player.expect('drop shovel', false);
    assert.ok((await player.ask('slot shovel')).at, 'the shovel left the bar');
    await player.line('drag shovel drop1');
    await player.expect('drop shovel drop1 used', true);
    assert.deepEqual(errors, []);
    await context.close();
  });

  for (const [locale, eu, ownFont] of [
    ['de-DE', true, null],
    ['ko-KR', false, 'SlipawayHangul-Bold.ttf'],
  ]) {
    test(`a phone set to ${locale} gets its language's font${eu ? ' and the consent form of the EU' : ''}`, async () => {
      const { context, page, errors, fonts } = await open('', async () => {}, { ...phone, locale });
      await shown(page);
      const player = await Player.on(page);
      await player.scene('Boot');
      if (eu) await player.untilSaid('consent form');
      else await player.wait(1);
      await shot(page, `boot-${locale}.png`);
      if (eu) await player.tap('AcceptConsent');
      await player.scene('Opening');
      await player.expect('consent form', eu);
      assert.deepEqual([...new Set(fonts)].sort(), ['SlipawayRound-ExtraBold.otf', ownFont].filter(Boolean).sort());
      assert.deepEqual(errors, []);
      await context.close();
    });
  }

  test('the mouse taps too, on a computer', async () => {
    const { context, page, errors } = await open('&scene=Stage3', async () => {}, { viewport: { width: 450, height: 800 } });
    await shown(page);
    const player = await Player.on(page);
    await player.settle();
    const at = await player.client((await player.ask('tap TapTools')).at);
    await page.mouse.move(at.x, at.y);
    await page.mouse.down();
    await player.frames(1);
    await page.mouse.up();
    await player.frames(2);
    await player.expect('tap TapTools', true);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('the screen looks as the desktop draws it', { skip: existsSync(replayTool) ? false : 'no build/slipaway-replay' }, async (t) => {
    const { context, page, errors } = await open('&scene=Stage3');
    await shown(page);
    const player = await Player.on(page);
    await player.settle();
    const size = await page.evaluate(() => [document.getElementById('game').width, document.getElementById('game').height]);
    const web = await page.screenshot();
    const desktopFile = join(shots, 'stage3-desktop.png');
    execFileSync(replayTool, ['--size', `${size[0]}x${size[1]}`],
      { input: `scene Stage3\nsettle\nshot ${desktopFile}\n`, cwd: root });
    const desktop = readFileSync(desktopFile);
    // Pixels that differ by more than a trace of anti-aliasing, as a share of the screen.
    const differ = await page.evaluate(async ([a, b]) => {
      const pixels = async (base64) => {
        const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + base64)).blob());
        const c = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
        c.drawImage(bitmap, 0, 0);
        return c.getImageData(0, 0, bitmap.width, bitmap.height);
      };
      const [x, y] = [await pixels(a), await pixels(b)];
      if (x.width !== y.width || x.height !== y.height) return 1;
      let off = 0;
      for (let i = 0; i < x.data.length; i += 4) {
        const d = Math.max(Math.abs(x.data[i] - y.data[i]), Math.abs(x.data[i + 1] - y.data[i + 1]),
          Math.abs(x.data[i + 2] - y.data[i + 2]));
        if (d > 48) ++off;
      }
      return off / (x.width * x.height);
    }, [web.toString('base64'), desktop.toString('base64')]);
    t.diagnostic(`${(differ * 100).toFixed(3)}% of the pixels differ from the desktop's`);
    assert.ok(differ < 0.01, `${(differ * 100).toFixed(2)}% of the pixels differ from the desktop's`);
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('a start file that fails to come is tried again behind the offline notice', async () => {
    let refused = 0;
    const { context, page, errors } = await open('', (c) => c.route('**/game.pack*', (route) => {
      if (++refused <= 2) return route.abort('internetdisconnected');
      return route.continue();
    }));
    await page.waitForSelector('#notice:not([hidden])');
    await shot(page, 'offline.png');
    assert.equal(await page.evaluate(() => window.slipTest.shown), false, 'the game showed before it had its files');
    await shown(page);
    assert.equal(await page.locator('#notice').isHidden(), true);
    assert.ok(refused >= 3);
    // The browser reports each refused request; nothing else may go wrong.
    assert.deepEqual(errors.filter((e) => !/ERR_INTERNET_DISCONNECTED|Failed to load resource/.test(e)), []);
    await context.close();
  });

  for (const [kind, breakStorage] of [
    ['blocked', () => Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('no', 'SecurityError'); } })],
    ['full', () => { Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); }; }],
  ]) {
    test(`storage that is ${kind} is logged as an error and play goes on`, async () => {
      const { context, page, errors } = await open('&scene=Stage1', (c) => c.addInitScript(breakStorage));
      await shown(page);
      await (await Player.on(page)).walkthrough(stage1);  // it clears, stores that, and goes on to stage 2
      assert.ok(errors.length > 0, 'nothing was logged');
      for (const e of errors) assert.match(e, new RegExp(`settings: the browser's storage is ${kind}`));
      await context.close();
    });
  }

  test('in the background time and sound stand still, mute holds on return, and links open', async () => {
    const { context, page, errors } = await open('&scene=StageSelect', async (c) => {
      await c.addInitScript(() => {
        localStorage.setItem('slipaway.FirstOpen', 'i:1');
        window.opened = [];
        window.open = (address) => void window.opened.push(address);
      });
    });
    await shown(page);
    const player = await Player.on(page);
    await player.settle();
    const sound = () => page.evaluate(() => window.slipTest.sound());
    assert.equal((await sound()).state, 'locked', 'sound started before the first touch');
    await player.tap('TapSetBtn');
    await page.waitForFunction(() => window.slipTest.sound().music);
    assert.equal((await sound()).state, 'running');

    await player.tap('TapHpBtn');
    await player.expect('link https://example.org/', true);
    assert.deepEqual(await page.evaluate(() => window.opened), ['https://example.org/']);

    const hide = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await hide(true);
    const before = (await player.state()).clock;
    await page.waitForTimeout(500);
    assert.equal((await player.state()).clock, before, 'game time went on in the background');
    await page.waitForFunction(() => window.slipTest.sound().state === 'suspended');
    await hide(false);
    await player.wait(0.2);
    assert.equal((await sound()).state, 'running');

    await player.tap('TapSoundBtn');  // mute
    assert.equal((await sound()).music, false);
    await hide(true);
    await hide(false);
    await player.wait(0.5);
    assert.deepEqual(await sound(), { state: 'running', music: false, wanted: null });
    assert.deepEqual(errors, []);
    await context.close();
  });
});
