// Drives Debian's chromium (headless, phone viewport) through pairing with a running hub.
// Environment: PHONE_URL, SCREENSHOT_DIR. Asks the PC for each step on its standard output and waits
// for a line on stdin: "APPROVE <code>" (the PC types the phone's code), "NEW_CODE", "CLOSE" and "OPEN"
// (the hub closes, and starts again), "DEVICES" (answered with the names in the PC's device list, "|"
// between them), "QR" (answered with a QR link; its window stays open), "QR_WINDOW" (answered with what
// that window says, then closed), "REVOKE" (all devices revoked). Prints "DONE" when every step passed.
import { chromium } from "playwright-core";
import { mkdirSync } from "node:fs";
import { createInterface } from "node:readline";

const url = process.env.PHONE_URL;
const shots = process.env.SCREENSHOT_DIR;
const lines = createInterface({ input: process.stdin });
const queued = [];
let waiting = null;
lines.on("line", (line) => {
  if (waiting) { const resolve = waiting; waiting = null; resolve(line); } else queued.push(line);
});
const ask = (what) => {
  console.log(what);
  if (queued.length) return Promise.resolve(queued.shift());
  return new Promise((resolve) => { waiting = resolve; });
};

function check(condition, what) {
  if (!condition) throw new Error("failed: " + what);
  console.log("ok: " + what);
}

const LOGIN_TITLE = "Vopa Game Hub verbinden";
// Real phones' user agents: the PC names a paired phone after what its browser tells.
const IPHONE_SAFARI = "Mozilla/5.0 (iPhone; CPU iPhone OS 17_2 like Mac OS X) AppleWebKit/605.1.15 " +
  "(KHTML, like Gecko) Version/17.2 Mobile/15E148 Safari/604.1";
const PIXEL_CHROME = "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) " +
  "Chrome/120.0.6099.144 Mobile Safari/537.36";
const phoneContext = (browser, userAgent) => browser.newContext({
  viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true, userAgent,
});
const lineText = (page) => page.evaluate(() => document.getElementById("link")?.textContent);

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--disable-gpu"],
});
try {
  const context = await phoneContext(browser, IPHONE_SAFARI);
  const page = await context.newPage();
  // The page must work under its Content-Security-Policy: a blocked script or style is an error.
  const blocked = [];
  page.on("console", (message) => {
    if (message.type() === "error" && /Content Security Policy/i.test(message.text())) blocked.push(message.text());
  });
  page.setDefaultTimeout(30000);

  // The phone asks for a pairing code and shows it.
  await page.goto(url + "/");
  check((await page.title()) === LOGIN_TITLE, "the login page");
  check(await page.isHidden("#pairBox"), "the pairing box is hidden at first");
  await page.click("#pairButton");
  await page.waitForSelector("#pairBox", { state: "visible" });
  await page.waitForFunction(() => /^[0-9]{6}$/.test(document.getElementById("pairCode").textContent));
  const code = await page.textContent("#pairCode");
  check(await page.isDisabled("#pairButton"), "the button stays disabled while waiting");
  check((await page.textContent("#pairWait")) === "Warte auf Bestätigung am PC …", "the waiting line");
  if (shots) {
    mkdirSync(shots, { recursive: true });
    await page.screenshot({ path: shots + "/phone_pairing_code.png" });
  }

  // The PC approves it: the page logs in by itself.
  await ask("APPROVE " + code);
  await page.waitForFunction((title) => document.title !== title, LOGIN_TITLE, { timeout: 20000 });
  await page.waitForSelector("text=Dein Hub auf dem Handy");
  const trusted = (await context.cookies()).find((c) => c.name === "VopaHubTrusted");
  check(trusted && trusted.httpOnly && trusted.sameSite === "Strict", "the trusted cookie is set, HttpOnly and strict");
  // The server asks for ten years; chromium keeps a cookie for at most 400 days.
  check(trusted.expires > Date.now() / 1000 + 399 * 86400, "the trusted cookie outlives the browser session");
  check(!(await context.cookies()).some((c) => c.name === "VopaHubSession"), "no session cookie was needed");
  check((await ask("DEVICES")) === "iPhone · Safari", "the PC lists the phone by its model and browser");

  // A new code on the PC logs out code sessions; this phone stays in.
  await ask("NEW_CODE");
  const state = await page.request.get(url + "/api/state");
  check(state.status() === 200, "after a new code the phone still reads the state");
  await page.reload();
  check((await page.title()) !== LOGIN_TITLE, "after a new code the phone page stays");

  // While the hub is closed the page says it cannot reach it; once the hub is back the paired phone is
  // connected again by itself, and a reload keeps the page.
  await page.waitForFunction(() => document.getElementById("link")?.textContent === "● PC verbunden");
  await ask("CLOSE");
  await page.waitForFunction(() => document.getElementById("link").textContent ===
    "○ PC nicht erreichbar – versuche erneut …", null, { timeout: 20000 });
  check(true, "with the hub closed the line says it is not reachable");
  await ask("OPEN");
  await page.waitForFunction(() => document.getElementById("link").textContent === "● PC verbunden", null,
                             { timeout: 20000 });
  check((await page.title()) !== LOGIN_TITLE, "the hub back, the paired phone is connected again by itself");
  await page.reload();
  await page.waitForSelector("text=Dein Hub auf dem Handy");
  check((await page.title()) !== LOGIN_TITLE, "after a hub restart the phone page stays");
  check((await lineText(page)) !== undefined, "the page shows its connection line");

  // A QR link pairs a second phone once; the second use shows the login page with 410.
  // The link names the PC's home-network address; the test's phones reach the same server on loopback.
  const shown = new URL(await ask("QR"));
  check(shown.pathname === "/pair" && /^[A-Za-z0-9_-]{38}$/.test(shown.searchParams.get("token")), "the QR link");
  const link = url + shown.pathname + shown.search;
  const second = await phoneContext(browser, PIXEL_CHROME);
  const qrPage = await second.newPage();
  const first = await qrPage.goto(link);
  check(first.url() === url + "/" && first.status() === 200, "the QR link leads to the hub");
  await qrPage.waitForSelector("text=Dein Hub auf dem Handy");
  check((await qrPage.title()) !== LOGIN_TITLE, "the QR link logged the phone in");
  check((await ask("QR_WINDOW")) === "used: ✓ Verwendet – gekoppelt: Pixel 8 · Chrome",
        "the QR window says its link was used, and by which phone");
  check((await ask("DEVICES")) === "Pixel 8 · Chrome|iPhone · Safari", "the list names both phones, newest first");
  const third = await phoneContext(browser);
  const latePage = await third.newPage();
  const again = await latePage.goto(link);
  check(again.status() === 410, "a QR link used twice answers 410");
  check((await latePage.textContent(".error")) === "Der QR-Code ist abgelaufen. Erzeuge am PC einen neuen.",
        "the login page says the QR code expired");
  check(await latePage.isVisible("#pairButton"), "the expired page still offers pairing");

  // Revoking sends both phones back to the login page at their next poll.
  await ask("REVOKE");
  await page.waitForFunction((title) => document.title === title, LOGIN_TITLE, { timeout: 20000 });
  await qrPage.waitForFunction((title) => document.title === title, LOGIN_TITLE, { timeout: 20000 });
  check(true, "revoked phones are back on the login page");

  // Pairing requests over the limit: the button shows the refusal.
  for (let i = 0; i < 5; i++) await page.request.post(url + "/api/pair/request", { data: {} });
  const alert = new Promise((resolve) => {
    page.once("dialog", async (dialog) => {
      const text = dialog.message();
      await dialog.dismiss();
      resolve(text);
    });
  });
  await page.click("#pairButton");
  check((await alert) === "Zu viele Kopplungsanfragen. Bitte kurz warten.", "requests over the limit get 429");
  check(await page.isEnabled("#pairButton"), "the button is enabled again after a refusal");
  const refused = await page.request.post(url + "/api/pair/request", { data: {} });
  check(refused.status() === 429, "the answer's status is 429");
  if (blocked.length > 0) throw new Error("failed: blocked by the page's policy: " + blocked.join(" | "));
  console.log("DONE");
} finally {
  lines.close();
  await browser.close();
}
