// Plays the walkthroughs of tests/walkthroughs/ in the browser, as a player does: the game is
// asked where the thing a line names lies on the screen (the same reach as the replay tool's),
// and the finger goes there as real touch events. Time is the game's: `wait 2` lasts until the
// game has stepped two seconds.
import { readFileSync } from 'node:fs';
import { frames, touchscreen } from '../../tools/web/browser.mjs';

// Game seconds a settle or a wait for a scene may take before the test gives up on it.
const kPatience = 60;

export class Player {
  static async on(page) {
    const player = new Player(page);
    player.finger = await touchscreen(page);
    return player;
  }

  constructor(page) {
    this.page = page;
    this.printed = [];  // trace lines since the last expectation
    this.trace = [];    // every trace line
  }

  async collect() {
    const fresh = await this.page.evaluate(() => window.slipTest.lines.splice(0));
    this.printed.push(...fresh);
    this.trace.push(...fresh);
  }

  ask(question) {
    return this.page.evaluate((q) => window.slipTest.query(q), question);
  }

  state() {
    return this.ask('state');
  }

  frames(n = 1) {
    return frames(this.page, n);
  }

  async until(what, test) {
    const start = await this.state();
    for (;;) {
      await this.collect();
      const now = await this.state();
      if (test(now)) return now;
      if (now.clock - start.clock > kPatience) throw new Error(`still waiting for ${what} after ${kPatience} s`);
      await this.frames(1);
    }
  }

  // Until a trace line says `text`.
  async untilSaid(text) {
    await this.until(`a line that says '${text}'`, () => this.trace.some((l) => l.includes(text)));
  }

  async scene(name) {
    await this.until(`the scene ${name}`, (s) => s.scene === name && !s.held);
    await this.collect();
  }

  async wait(seconds) {
    const { clock } = await this.state();
    await this.until(`${seconds} s`, (s) => s.clock >= clock + seconds - 1e-6);
    await this.collect();
  }

  async settle() {
    const { scene } = await this.state();
    await this.frames(1);
    await this.until('the scene to settle', (s) => s.scene !== scene || (s.settled && !s.held));
    await this.collect();
  }

  async client(point) {
    return this.page.evaluate((p) => window.slipTest.client(p), point);
  }

  async tapAt(point) {
    const at = await this.client(point);
    await this.finger.down(at);
    await this.frames(1);
    await this.finger.up();
    await this.frames(1);
    await this.collect();
  }

  async panOther() {
    const arrow = await this.ask('arrow');
    if (!arrow.pan) throw new Error(arrow.error);
    await this.tapAt(arrow.pan);
    await this.settle();
  }

  async tap(handler, arg) {
    const question = 'tap ' + handler + (arg === undefined ? '' : ' ' + arg);
    let where = await this.ask(question);
    if (where.pan) {
      await this.panOther();
      where = await this.ask(question);
    }
    if (!where.at) throw new Error(where.error || `${handler} lies in neither view`);
    await this.tapAt(where.at);
  }

  async pan(side) {
    const { left } = await this.ask('left');
    if ((side === 'left') === left) await this.panOther();
    await this.panOther();
  }

  // `during` runs with the finger halfway, the item under it.
  async drag(item, tag, during) {
    if (!(await this.ask('slot ' + item)).at) throw new Error(`no slot of the item bar holds ${item}`);
    let to = await this.ask('target ' + tag);
    if (to.pan) {
      await this.panOther();
      to = await this.ask('target ' + tag);
    }
    if (!to.at) throw new Error(to.error || `no target tagged ${tag} is on screen in either view`);
    const from = (await this.ask('slot ' + item)).at;
    if (!from) throw new Error(`the slot of ${item} cannot be reached`);
    await this.finger.down(await this.client(from));
    await this.frames(1);
    const steps = 12;
    for (let i = 1; i <= steps; ++i) {
      const t = i / steps;
      await this.finger.move(await this.client([from[0] + (to.at[0] - from[0]) * t, from[1] + (to.at[1] - from[1]) * t]));
      await this.frames(1);
      if (i === steps / 2 && during) await during();
    }
    await this.finger.up();
    await this.frames(1);
    await this.collect();
  }

  async look(name) {
    const said = await this.ask('look ' + name);
    if (!said.line) throw new Error(said.error);
    this.printed.push(said.line);
  }

  async expect(want, present) {
    await this.collect();
    const hit = this.printed.findIndex((line) => line.includes(want));
    if (present) {
      if (hit < 0) throw new Error(`no line says '${want}' (since the last: ${JSON.stringify(this.printed)})`);
      this.printed.splice(0, hit + 1);
    } else if (hit >= 0) {
      throw new Error(`a line says '${want}': ${this.printed[hit]}`);
    }
  }

  // One line of a walkthrough. `store` and `scene` lines set a stage up for the replay tool;
  // here the game has got there by being played, so `store` is passed over and `scene` waits
  // until that scene is on screen.
  async line(text, hooks = {}) {
    const w = text.replace(/#.*/, '').trim().split(/\s+/).filter(Boolean);
    if (!w.length) return;
    const [c, ...rest] = w;
    switch (c) {
      case 'store': return;
      case 'scene': return this.scene(rest[0]);
      case 'settle': return this.settle();
      case 'wait': return this.wait(Number(rest[0]));
      case 'tap': return this.tap(rest[0], rest[1]);
      case 'drag': return this.drag(rest[0], rest[1], hooks.duringDrag);
      case 'pan': return this.pan(rest[0]);
      case 'look': return this.look(rest[0]);
      case 'expect': return this.expect(text.replace(/#.*/, '').trim().slice(7), true);
      case 'expect-not': return this.expect(text.replace(/#.*/, '').trim().slice(11), false);
      case 'cannot': {
        if (rest[0] !== 'tap') break;
        const where = await this.ask('tap ' + rest.slice(1).join(' '));
        if (!where.error) throw new Error(`it could: ${text.trim()}`);
        return;
      }
      default: break;
    }
    throw new Error(`the browser test does not play '${c}' lines`);
  }

  // `hooks.duringDrag` runs halfway through each drag, `hooks.after` after each line, with it.
  async walkthrough(file, hooks) {
    const lines = readFileSync(file, 'utf8').split('\n');
    for (let i = 0; i < lines.length; ++i) {
      try {
        await this.line(lines[i], hooks);
        if (hooks && hooks.after) await hooks.after(lines[i].replace(/#.*/, '').trim());
      } catch (e) {
        e.message = `${file.split('/').pop()}:${i + 1}: ${lines[i].trim()}: ${e.message}`;
        throw e;
      }
    }
  }
}
