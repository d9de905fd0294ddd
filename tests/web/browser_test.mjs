// Plays the web build in headless Chromium at a phone's size with touch: home, every home
// screen, level 1 won with taps, a dialog, then a reload that must find the progress kept.
// Usage: node browser_test.mjs PAGE_DIR SHOTS_DIR
import { chromium } from "playwright-core";
import { createServer } from "node:http";
import { readFileSync, readdirSync, statSync, mkdirSync, existsSync } from "node:fs";
import { join, extname } from "node:path";
import { gzipSync } from "node:zlib";
import { execFileSync } from "node:child_process";

const [pageDir, shotsDir] = process.argv.slice(2);
if (!pageDir || !shotsDir) {
  console.error("usage: node browser_test.mjs PAGE_DIR SHOTS_DIR");
  process.exit(2);
}
mkdirSync(shotsDir, { recursive: true });

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream" };
const server = createServer((req, res) => {
  const name = decodeURIComponent(new URL(req.url, "http://x").pathname).replace(/^\/+/, "") || "index.html";
  const file = join(pageDir, name);
  if (name.includes("..") || !existsSync(file) || !statSync(file).isFile()) {
    res.writeHead(404).end();
    return;
  }
  res.writeHead(200, { "Content-Type": types[extname(file)] || "application/octet-stream", "Cache-Control": "no-store" });
  res.end(readFileSync(file));
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
    } catch {}
  }
  throw new Error("no chromium on PATH (set CHROMIUM)");
}

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? "ok" : "FAIL"}: ${what}`);
  if (!ok) failures++;
  return ok;
}

const browser = await chromium.launch({
  executablePath: findChromium(),
  args: ["--disable-gpu", "--enable-unsafe-swiftshader", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--autoplay-policy=no-user-gesture-required"],
});
const context = await browser.newContext({
  viewport: { width: 390, height: 844 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true,
});
const page = await context.newPage();
page.on("console", (m) => { if (/error|abort/i.test(m.text())) console.log("page:", m.text()); });
page.on("pageerror", (e) => console.log("page error:", e.message));

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const dump = () => page.evaluate(() => window.twistwork.dump());
const locate = (name) => page.evaluate((n) => window.twistwork.locate(n), name);
const toPage = (x, y) => page.evaluate(([a, b]) => window.twistwork.toPage(a, b), [x, y]);
async function waitFor(what, test, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    const s = await dump();
    if (test(s)) return s;
    await sleep(100);
  }
  check(false, `timed out waiting for ${what}`);
  return dump();
}
async function tap(point) {
  await page.touchscreen.tap(point.x, point.y);
  await sleep(350);
}
async function tapElement(name) {
  const at = await locate(name);
  if (!at) return false;
  await tap(at);
  return true;
}
const shown = (s, screen) => s.screens.includes(screen);
const onTop = (s) => s.screens[s.screens.length - 1];

// Adverts and dialogs that open by themselves stand between the player and the home screen.
async function clearInterruptions() {
  for (let i = 0; i < 40; i++) {
    const s = await dump();
    // The placeholder advert's close button shows once it may be closed.
    if (await tapElement("AdClose")) continue;
    if (s.ads && (s.ads.showing || s.ads.waiting)) { await sleep(250); continue; }
    if (shown(s, "DailyView") && (await tapElement("ClickClose"))) continue;
    return;
  }
}

async function open(url) {
  const start = Date.now();
  await page.goto(url);
  await page.waitForFunction(() => window.twistworkStartedAt || window.twistworkFailure, null, { timeout: 60000 });
  const failure = await page.evaluate(() => window.twistworkFailure);
  if (!check(!failure, `the page starts${failure ? ": " + failure : ""}`)) return null;
  const firstFrame = Date.now() - start;
  await waitFor("the home screen", (s) => shown(s, "HomeView"), 30);
  return { firstFrame, home: Date.now() - start };
}

// --- download size
let raw = 0, gz = 0;
for (const f of readdirSync(pageDir)) {
  if (!/^index\./.test(f)) continue;
  const bytes = readFileSync(join(pageDir, f));
  raw += bytes.length;
  gz += gzipSync(bytes, { level: 9 }).length;
}
console.log(`page size: ${(raw / 1e6).toFixed(2)} MB, gzipped ${(gz / 1e6).toFixed(2)} MB`);

// --- first visit
const times = await open(`${origin}/index.html`);
if (times) {
  console.log(`first frame after ${times.firstFrame} ms, home screen after ${times.home} ms`);
  // The loading screen has run its course by now; adverts and the calendar may follow it.
  await sleep(500);
  await clearInterruptions();
  await page.screenshot({ path: join(shotsDir, "home.png") });

  // Every screen the home screen opens, and back.
  for (const button of ["ClickDaily", "ClickSpin", "ClickSpinweel", "ClickSkins", "ClickTasks", "ClickSetting", "ClickPlayPuzzle"]) {
    if (!(await locate(button))) continue;
    const before = (await dump()).screens;
    await tapElement(button);
    await sleep(700);
    const after = await dump();
    const opened = after.screens.filter((n) => !before.includes(n));
    check(opened.length > 0, `${button} opens a screen (${opened.join(", ")})`);
    await page.screenshot({ path: join(shotsDir, `home-${button}.png`) });
    for (let i = 0; i < 12 && onTop(await dump()) !== "HomeView"; i++) {
      let closed = false;
      for (const close of ["ClickClose", "Close", "ClickBack", "OnTapToClaimButton"]) {
        if (await tapElement(close)) { closed = true; break; }
      }
      // A screen's buttons may still be popping in.
      await sleep(closed ? 500 : 700);
      await clearInterruptions();
    }
    if (!check(onTop(await dump()) === "HomeView", `back home after ${button}`)) {
      // Go on with the rest from a fresh home screen.
      await open(`${origin}/index.html`);
      await sleep(500);
      await clearInterruptions();
    }
  }

  // Level 1, played with taps: the guide's targets while it shows, else a screw and a hole of its colour.
  await tapElement("ClickPlayNormal");
  let s = await waitFor("level 1", (d) => d.board && d.board.isReady && d.board.mapIndex === 1);
  await sleep(500);
  await page.screenshot({ path: join(shotsDir, "level1.png") });
  const startLayer = s.board.nowLayerIndex;
  let layerCleared = false;
  for (let step = 0; step < 200; step++) {
    s = await dump();
    if (shown(s, "LevelCompleteView")) break;
    if (await locate("AdClose")) { await clearInterruptions(); continue; }
    if (s.board.nowLayerIndex !== startLayer) layerCleared = true;
    const cells = s.board.cells.filter((c) => c.layer === s.board.nowLayerIndex && c.active && c.screen);
    const at = (c) => toPage(c.screen[0], c.screen[1]);
    if (s.tutorial && s.tutorial.active) {
      const t = s.tutorial.target;
      const cell = t && s.board.cells.find((c) => c.layer === t.layer && c.x === t.x && c.y === t.y && c.screen);
      if (!s.tutorial.blocking && cell) await tap(await at(cell));
      else await sleep(200);
      continue;
    }
    if (!s.board.isReady || s.board.waitmoving) { await sleep(150); continue; }
    const free = (colour) => cells.find((c) => c.key === "" && c.hole === colour && !(c.t === 1 && c.locked));
    const selected = s.board.cacheScrew && cells.find((c) => `${c.x}_${c.y}` === s.board.cacheScrew);
    if (selected) {
      const hole = free(selected.key);
      await tap(await at(hole || selected));
    } else {
      const screw = cells.find((c) => c.key !== "" && c.key !== c.hole && c.canAction && free(c.key));
      if (!screw) { await sleep(200); continue; }
      await tap(await at(screw));
    }
    await sleep(300);
  }
  s = await waitFor("the complete dialog", (d) => shown(d, "LevelCompleteView"), 10);
  check(layerCleared, "a layer cleared by taps");
  check(shown(s, "LevelCompleteView"), "level 1 won with taps");
  await sleep(800);
  await page.screenshot({ path: join(shotsDir, "dialog-complete.png") });
  // The stored level is written at once and copied to the browser's storage.
  await sleep(1500);
  const level = (await dump()).prefs.level;
  check(level === 1, `the stored level is 1 (${level})`);

  // --- a second visit: the progress is still there
  const again = await open(`${origin}/index.html`);
  if (again) {
    const after = await dump();
    check(after.prefs.level === 1, `after a reload the stored level is still 1 (${after.prefs.level})`);
    await sleep(500);
    await clearInterruptions();
    await page.screenshot({ path: join(shotsDir, "home-after-reload.png") });
  }

  // --- the other language, with its own font
  if (await open(`${origin}/index.html?lang=zh&loading=0.1`)) {
    await sleep(500);
    await clearInterruptions();
    const labels = (await dump()).labels.map((l) => l.text).join(" ");
    check(/[\u4e00-\u9fff]/.test(labels), "the home screen speaks Chinese with ?lang=zh");
    await page.screenshot({ path: join(shotsDir, "home-zh.png") });
  }

  // --- the QA script language drives the page too
  const scripted = await context.newPage();
  await scripted.goto(`${origin}/index.html?script&loading=0.1`);
  await scripted.waitForFunction(() => window.twistworkStartedAt, null, { timeout: 60000 });
  const replies = await scripted.evaluate(() => ["wait 1", "expect /screens contains HomeView", "frames 3"].map((l) => window.twistwork.run(l)));
  check(replies.every((r) => r === "ok"), `a script runs in the page (${replies.join(", ")})`);
  await scripted.close();
}

// --- a page that cannot start says so
const broken = await context.newPage();
await broken.route("**/index.data", (route) => route.fulfill({ status: 404, body: "" }));
await broken.goto(`${origin}/index.html`);
await broken.waitForFunction(() => window.twistworkFailure || window.twistworkStartedAt, null, { timeout: 30000 }).catch(() => {});
const message = await broken.evaluate(() => window.twistworkFailure);
check(!!message, `a missing asset shows a message (${message})`);
await broken.screenshot({ path: join(shotsDir, "missing-asset.png") });

await browser.close();
server.close();
console.log(failures ? `${failures} check(s) failed` : "all browser checks passed");
process.exit(failures ? 1 : 0);
