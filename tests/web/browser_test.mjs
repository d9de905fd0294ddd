// Plays the web build in headless Chromium at a phone's size with touch: home, every home
// screen, level 1 won with taps, a dialog, then a reload that must find the progress kept; then
// the phone app around it: an idle page that sleeps, one tab owning the game, storage refused,
// the manifest, an offline start, taller and turned screens, and pages that cannot start.
// Usage: node browser_test.mjs PAGE_DIR SHOTS_DIR
import { chromium } from "playwright-core";
import { createServer } from "node:http";
import { readFileSync, readdirSync, statSync, mkdirSync, existsSync } from "node:fs";
import { join, extname, dirname } from "node:path";
import { gzipSync } from "node:zlib";
import { execFileSync, spawn } from "node:child_process";
import { fileURLToPath } from "node:url";

const [pageDir, shotsDir] = process.argv.slice(2);
if (!pageDir || !shotsDir) {
  console.error("usage: node browser_test.mjs PAGE_DIR SHOTS_DIR");
  process.exit(2);
}
mkdirSync(shotsDir, { recursive: true });

const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream",
                ".webmanifest": "application/manifest+json", ".png": "image/png", ".ico": "image/x-icon" };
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
const phone = (width, height, extra = {}) => ({
  viewport: { width, height }, deviceScaleFactor: 1, isMobile: true, hasTouch: true, ...extra,
});
const context = await browser.newContext(phone(390, 844));
// The page asks the phone to buzz through navigator.vibrate: count the calls.
await context.addInitScript(() => {
  window.twistworkVibrations = 0;
  navigator.vibrate = () => { window.twistworkVibrations++; return true; };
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

  // An idle home screen hands the browser its thread: few frames played, little time busy.
  const cdp = await context.newCDPSession(page);
  await cdp.send("Performance.enable");
  const busyNow = async () => (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
  const [frame0, busy0, wall0] = [(await dump()).frame, await busyNow(), Date.now()];
  await sleep(3000);
  const [frame1, busy1, wall1] = [(await dump()).frame, await busyNow(), Date.now()];
  const idleFps = (frame1 - frame0) / ((wall1 - wall0) / 1000);
  const busyShare = (busy1 - busy0) / ((wall1 - wall0) / 1000);
  console.log(`idle home: ${idleFps.toFixed(1)} frames/s, main thread busy ${(busyShare * 100).toFixed(1)} %`);
  check(idleFps < 15, `the idle home screen skips the frames it need not draw (${idleFps.toFixed(1)} frames/s)`);
  check(busyShare < 0.5, `the idle home screen leaves the main thread free (${(busyShare * 100).toFixed(1)} % busy)`);

  // A tap answers within a frame or two (the time is told, not judged: machines differ).
  await clearInterruptions();
  const tapStart = Date.now();
  await page.touchscreen.tap((await locate("ClickSetting")).x, (await locate("ClickSetting")).y);
  await page.waitForFunction(() => window.twistwork.dump().screens.includes("SettingView"), null, { polling: 5, timeout: 5000 }).catch(() => {});
  console.log(`tap to settings shown: ${Date.now() - tapStart} ms`);
  check(shown(await dump(), "SettingView"), `a tap on the idle home screen opens the settings (${(await dump()).screens})`);
  await sleep(500);
  // Escape, and the phone's back gesture (the page's history going back), close the top dialog.
  await page.keyboard.press("Escape");
  await sleep(500);
  check(!shown(await dump(), "SettingView"), "Escape closes the settings dialog");
  await tapElement("ClickSetting");
  await sleep(500);
  await page.goBack();
  await sleep(500);
  check(!shown(await dump(), "SettingView") && shown(await dump(), "HomeView"), "the back gesture closes the settings dialog");

  // Every screen the home screen opens, and back.
  // A button missing from the home screen is a fault, not a screen to leave out.
  for (const button of ["ClickDaily", "ClickSpin", "ClickSkins", "ClickTasks", "ClickSetting", "ClickPlayPuzzle"]) {
    if (!check(await locate(button), `the home screen shows ${button}`)) continue;
    const before = (await dump()).screens;
    await tapElement(button);
    await sleep(700);
    const after = await dump();
    const opened = after.screens.filter((n) => !before.includes(n));
    check(opened.length > 0, `${button} opens a screen (${opened.join(", ")})`);
    await page.screenshot({ path: join(shotsDir, `home-${button}.png`) });
    for (let i = 0; i < 12 && onTop(await dump()) !== "HomeView"; i++) {
      let closed = false;
      for (const close of ["ClickClose", "Close", "OnTapToClaimButton"]) {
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
  const vibrations = await page.evaluate(() => window.twistworkVibrations);
  check(vibrations > 0, `a cleared layer buzzes the phone through navigator.vibrate (${vibrations} calls)`);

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
  const scriptContext = await browser.newContext(phone(390, 844, { serviceWorkers: "block" }));
  const scripted = await scriptContext.newPage();
  await scripted.goto(`${origin}/index.html?script&loading=0.1`);
  await scripted.waitForFunction(() => window.twistworkStartedAt, null, { timeout: 60000 });
  const replies = await scripted.evaluate(() => ["wait 1", "expect /screens contains HomeView", "frames 3"].map((l) => window.twistwork.run(l)));
  check(replies.every((r) => r === "ok"), `a script runs in the page (${replies.join(", ")})`);
  await scriptContext.close();
}

// --- the phone app around the game

// A page of its own (another tab or phone) that has started, or null.
async function startPage(ctx, url, what) {
  const p = await ctx.newPage();
  p.on("pageerror", (e) => console.log(`${what}: page error: ${e.message}`));
  await p.goto(url);
  const started = await p.waitForFunction(() => window.twistworkStartedAt || window.twistworkFailure, null, { timeout: 60000 })
    .then(() => p.evaluate(() => !window.twistworkFailure)).catch(() => false);
  return check(started, `${what}: the page starts`) ? p : null;
}
const dumpOf = (p) => p.evaluate(() => window.twistwork.dump());
async function waitIn(p, what, test, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    if (test(await dumpOf(p))) return true;
    await sleep(100);
  }
  return check(false, `timed out waiting for ${what}`);
}
async function tapIn(p, name) {
  const at = await p.evaluate((n) => window.twistwork.locate(n), name);
  if (!at) return false;
  await p.touchscreen.tap(at.x, at.y);
  await sleep(400);
  return true;
}
const noticeOf = (p) => p.evaluate(() => getComputedStyle(document.getElementById("notice")).display !== "none" &&
                                         document.getElementById("notice-text").textContent);

// One tab owns the game: a second one says so, and taking over stops the first.
if (times) {
  const second = await context.newPage();
  // No adverts: one opening over the settings would take the taps below.
  await second.goto(`${origin}/index.html?ads=nofill`);
  await second.waitForFunction(() => window.twistworkElsewhere, null, { timeout: 30000 }).catch(() => {});
  const told = await noticeOf(second);
  check(!!told && !(await second.evaluate(() => window.twistworkStartedAt)), `a second tab waits and says the game is open elsewhere (${told})`);
  await second.screenshot({ path: join(shotsDir, "second-tab.png") });
  await second.click("#notice-button");
  await second.waitForFunction(() => window.twistworkStartedAt, null, { timeout: 60000 }).catch(() => {});
  await page.waitForFunction(() => window.twistworkTakenOver, null, { timeout: 10000 }).catch(() => {});
  check(await page.evaluate(() => !!window.twistworkTakenOver), "taking over in the second tab stops the first");
  check(!!(await noticeOf(page)), "the first tab says it no longer saves");
  await page.screenshot({ path: join(shotsDir, "taken-over.png") });
  await page.close();

  // A hidden page stands still (and stores its progress) until it shows again.
  const setVisible = (visible) => second.evaluate((v) => {
    Object.defineProperty(document, "visibilityState", { value: v ? "visible" : "hidden", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, visible);
  await setVisible(false);
  await sleep(300);
  const hiddenFrame = (await dumpOf(second)).frame;
  await sleep(1000);
  check((await dumpOf(second)).frame === hiddenFrame, "a hidden page plays no frames");
  await setVisible(true);
  await sleep(600);
  check((await dumpOf(second)).frame > hiddenFrame, "it plays on when shown again");

  // The browser refuses a write (a full quota): the player is told.
  await second.evaluate(() => {
    IDBObjectStore.prototype.put = function () { throw new DOMException("The quota has been exceeded.", "QuotaExceededError"); };
  });
  await waitIn(second, "the second tab's home screen", (d) => shown(d, "HomeView"), 30);
  await second.evaluate(() => {
    IDBObjectStore.prototype.put = function () { throw new DOMException("The quota has been exceeded.", "QuotaExceededError"); };
  });
  // Flip the Vibration switch (a stored setting); the calendar may open over home meanwhile.
  let toldSave = false;
  for (let attempt = 0; attempt < 3 && !toldSave; attempt++) {
    await sleep(1000);
    await clearInterruptionsIn(second);
    if (!shown(await dumpOf(second), "SettingView")) await tapIn(second, "ClickSetting");
    await sleep(500);
    await tapIn(second, "ClickVibration");
    for (let i = 0; i < 40 && !toldSave; i++, await sleep(100)) {
      toldSave = JSON.stringify(await dumpOf(second)).includes("Progress could not be saved");
    }
  }
  check(toldSave, "a write the browser refuses shows \"Progress could not be saved\"");
  await second.screenshot({ path: join(shotsDir, "save-refused.png") });

  // Offline: the service worker keeps the files, and a start without network reaches home.
  const workerReady = await second.evaluate(() => navigator.serviceWorker.ready.then(() => true)).catch(() => false);
  check(workerReady, "a service worker keeps the page's files");
  await second.close();
  await context.setOffline(true);
  const offline = await startPage(context, `${origin}/index.html`, "offline");
  if (offline && (await waitIn(offline, "the offline home screen", (d) => shown(d, "HomeView"), 30))) {
    check(true, "a start with the network cut reaches the home screen");
    await sleep(500);
    await offline.screenshot({ path: join(shotsDir, "offline-home.png") });
  }
  await context.setOffline(false);
  if (offline) await offline.close();
}

async function clearInterruptionsIn(p) {
  for (let i = 0; i < 40; i++) {
    const s = await dumpOf(p);
    if (await tapIn(p, "AdClose")) continue;
    if (s.ads && (s.ads.showing || s.ads.waiting)) { await sleep(250); continue; }
    if (shown(s, "DailyView") && (await tapIn(p, "ClickClose"))) continue;
    return;
  }
}

// The manifest names the app and its icons, and every icon is there at its size.
const manifestText = await fetch(`${origin}/manifest.webmanifest`).then((r) => r.ok ? r.text() : "");
let manifest = null;
try { manifest = JSON.parse(manifestText); } catch {}
check(!!manifest && manifest.name && manifest.short_name && /standalone|fullscreen/.test(manifest.display) &&
      manifest.orientation === "portrait" && manifest.background_color && manifest.theme_color, "the manifest names the app, portrait and standalone");
const icons = (manifest && manifest.icons) || [];
for (const want of ["192x192", "512x512", "maskable"]) {
  check(icons.some((i) => i.sizes === want || (i.purpose || "").includes(want)), `the manifest has a ${want} icon`);
}
for (const icon of icons) {
  const bytes = Buffer.from(await fetch(new URL(icon.src, `${origin}/`)).then((r) => r.arrayBuffer()));
  const size = bytes.length > 24 ? `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}` : "none";
  check(size === icon.sizes, `icon ${icon.src} is a ${icon.sizes} PNG (${size})`);
}
const favicon = await fetch(`${origin}/favicon.ico`);
check(favicon.ok, `the favicon is there (${favicon.status})`);

// The page folder holds only what is served.
const stray = readdirSync(pageDir).filter((f) => !statSync(join(pageDir, f)).isFile() || /\.(a|cmake|o)$/.test(f));
check(stray.length === 0, `the page folder holds only files to serve (${stray.join(", ") || "nothing else"})`);

// scripts/web-serve sends it compressed.
const serveScript = join(dirname(fileURLToPath(import.meta.url)), "../../scripts/web-serve");
const servePort = 8141 + Math.floor(Math.random() * 8);
const serving = spawn("python3", [serveScript, pageDir, "--port", String(servePort)], { stdio: "ignore" });
let compressed = null;
for (let i = 0; i < 50 && !compressed; i++) {
  await sleep(100);
  compressed = await fetch(`http://127.0.0.1:${servePort}/index.wasm`, { headers: { "Accept-Encoding": "gzip" } }).catch(() => null);
}
const encoding = compressed && compressed.headers.get("content-encoding");
check(encoding === "gzip", `scripts/web-serve serves the page compressed (${encoding})`);
serving.kill();

// Taller screens than 9:16 are filled, no bands; a phone on its side gets a card.
for (const [width, height] of [[412, 915], [360, 640], [768, 1024]]) {
  const ctx = await browser.newContext(phone(width, height, { serviceWorkers: "block" }));
  const p = await startPage(ctx, `${origin}/index.html?loading=0.1`, `${width} x ${height}`);
  if (p && (await waitIn(p, "the home screen", (d) => shown(d, "HomeView"), 30))) {
    await sleep(800);
    await clearInterruptionsIn(p);
    const corners = await p.evaluate(() => {
      const c = document.getElementById("canvas");
      return [window.twistwork.toPage(0, 0), window.twistwork.toPage(c.width, c.height)];
    });
    const fills = Math.abs(corners[0].x) < 1 && Math.abs(corners[0].y) < 1 &&
                  Math.abs(corners[1].x - width) < 1 && Math.abs(corners[1].y - height) < 1;
    check(fills, `at ${width} x ${height} the game's picture fills the page, no bands (${JSON.stringify(corners)})`);
    await p.screenshot({ path: join(shotsDir, `home-${width}x${height}.png`) });
    if (width === 412) {
      await tapIn(p, "ClickPlayNormal");
      if (await waitIn(p, "a level", (d) => d.board && d.board.isReady)) {
        await sleep(800);
        await p.screenshot({ path: join(shotsDir, `level-${width}x${height}.png`) });
      }
    }
  }
  await ctx.close();
}
// Frames a second in a level (the tutorial's hand moves all the time) at each pixel density:
// told, not judged; a dpr-3 screen is drawn at 2 pixels a point.
for (const dpr of [1, 2, 3]) {
  const ctx = await browser.newContext(phone(390, 844, { serviceWorkers: "block", deviceScaleFactor: dpr }));
  const p = await startPage(ctx, `${origin}/index.html?loading=0.1&ads=nofill`, `dpr ${dpr}`);
  if (p && (await waitIn(p, "the home screen", (d) => shown(d, "HomeView"), 30))) {
    await sleep(800);
    await clearInterruptionsIn(p);
    await tapIn(p, "ClickPlayNormal");
    if (await waitIn(p, "a level", (d) => d.board && d.board.isReady)) {
      await sleep(1000);
      const [f0, t0] = [(await dumpOf(p)).frame, Date.now()];
      await sleep(3000);
      const fps = ((await dumpOf(p)).frame - f0) / ((Date.now() - t0) / 1000);
      const drawn = await p.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);
      console.log(`dpr ${dpr}: ${fps.toFixed(1)} frames/s in a level, drawn at ${drawn.join(" x ")}`);
    }
  }
  await ctx.close();
}

{
  const ctx = await browser.newContext(phone(844, 390, { serviceWorkers: "block" }));
  const p = await ctx.newPage();
  await p.goto(`${origin}/index.html?loading=0.1`);
  await sleep(1500);
  const card = await p.evaluate(() => getComputedStyle(document.getElementById("turn")).display !== "none" &&
                                      document.getElementById("turn-text").textContent);
  check(!!card, `a phone on its side shows a card (${card})`);
  await p.screenshot({ path: join(shotsDir, "landscape.png") });
  await ctx.close();
}

// --- pages that cannot start say so; one without storage plays on in memory
const brokenContext = await browser.newContext(phone(390, 844, { serviceWorkers: "block" }));
async function failureOf(routeFile, fulfil, shot) {
  const p = await brokenContext.newPage();
  await p.route(`**/${routeFile}`, fulfil);
  await p.goto(`${origin}/index.html`);
  await p.waitForFunction(() => window.twistworkFailure || window.twistworkStartedAt, null, { timeout: 30000 }).catch(() => {});
  const message = await p.evaluate(() => window.twistworkFailure);
  await p.screenshot({ path: join(shotsDir, shot) });
  await p.close();
  return message;
}
const message = await failureOf("index.data", (route) => route.fulfill({ status: 404, body: "" }), "missing-asset.png");
check(!!message, `a missing asset shows a message (${message})`);
const noScript = await failureOf("index.js", (route) => route.fulfill({ status: 404, body: "" }), "missing-script.png");
check(!!noScript, `a missing index.js shows the message (${noScript})`);
const whole = readFileSync(join(pageDir, "index.data"));
const short = await failureOf("index.data", (route) => route.fulfill({ status: 200, contentType: "application/octet-stream",
                                                                       body: whole.subarray(0, whole.length >> 1) }), "short-data.png");
check(!!short, `a truncated index.data shows the message (${short})`);

{
  const ctx = await browser.newContext(phone(390, 844, { serviceWorkers: "block" }));
  await ctx.addInitScript(() => { Object.defineProperty(window, "indexedDB", { value: undefined, configurable: true }); });
  const p = await startPage(ctx, `${origin}/index.html?loading=0.1`, "without indexedDB");
  if (p) {
    const told = await noticeOf(p);
    check(!!told, `without indexedDB the page says progress lasts for this visit (${told})`);
    await p.click("#notice-button").catch(() => {});
    check(await waitIn(p, "the home screen without storage", (d) => shown(d, "HomeView"), 30), "without indexedDB \"Play without saving\" plays on");
    await sleep(500);
    await p.screenshot({ path: join(shotsDir, "no-indexeddb.png") });
  }
  await ctx.close();
}

await browser.close();
server.close();
console.log(failures ? `${failures} check(s) failed` : "all browser checks passed");
process.exit(failures ? 1 : 0);
