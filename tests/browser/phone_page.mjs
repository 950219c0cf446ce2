// Drives Debian's chromium (headless, phone viewport) against a running phone companion.
// Environment: PHONE_URL, PHONE_CODE, SCREENSHOT_DIR. Prints what the PC is to do and waits for its line
// on stdin: "STOP_SERVER", "START_SERVER" (answered with the new code), "NEW_CODE", "ENGLISH" (the hub
// switches to English, answered with the code); prints "DONE" when every step passed.
import { chromium } from "playwright-core";
import { mkdirSync } from "node:fs";
import { createInterface } from "node:readline";

const url = process.env.PHONE_URL;
const code = process.env.PHONE_CODE;
const shots = process.env.SCREENSHOT_DIR;
const wrong = code === "000000" ? "000001" : "000000";
const LONG_TITLE = "Die unglaublich lange Reise des kleinen Roboters zum Mond II";
const lines = createInterface({ input: process.stdin });
const nextLine = () => new Promise((resolve) => lines.once("line", resolve));

function check(condition, what) {
  if (!condition) throw new Error("failed: " + what);
  console.log("ok: " + what);
}

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--disable-gpu"],
});
try {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
  });
  const page = await context.newPage();
  // The page must work under its Content-Security-Policy: a blocked script or style is an error.
  const blocked = [];
  page.on("console", (message) => {
    if (message.type() === "error" && /Content Security Policy/i.test(message.text())) blocked.push(message.text());
  });
  page.setDefaultTimeout(30000);

  await page.goto(url + "/");
  check((await page.title()) === "Vopa Game Hub verbinden", "the login page");
  const login = await page.evaluate(() => ({
    scroll: document.documentElement.scrollWidth,
    font: parseFloat(getComputedStyle(document.getElementById("pin")).fontSize),
    button: document.querySelector("button[type=submit]").getBoundingClientRect().height,
  }));
  check(login.scroll === 390 && login.font >= 16 && login.button >= 44, "the login page fits, its field does not zoom");
  if (shots) {
    mkdirSync(shots, { recursive: true });
    await page.screenshot({ path: shots + "/phone_login.png" });
  }

  // A wrong code shows the alert with the server's text.
  const alert = new Promise((resolve) => {
    page.once("dialog", async (dialog) => {
      const text = dialog.message();
      await dialog.dismiss();
      resolve(text);
    });
  });
  await page.fill("#pin", wrong);
  await page.click("button[type=submit]");
  check((await alert) === "Verbindungscode ist falsch.", "a wrong code shows the alert");

  // The right code opens the phone page with the prepared games and the counters.
  await page.fill("#pin", code);
  await Promise.all([page.waitForURL(url + "/"), page.click("button[type=submit]")]);
  await page.waitForSelector("text=Dein Hub auf dem Handy");
  await page.waitForFunction(() => document.getElementById("countGames").textContent === "2");
  check((await page.textContent("#countApps")) === "0", "the apps counter");
  check(Number(await page.textContent("#countOnline")) >= 1, "the online counter holds the built-in entry");
  check((await page.textContent("#who")) === "Mia <Tester>", "the display name shows its markup literally");
  check((await page.textContent("#games")).includes("Helper Game"), "the prepared game is listed");
  check((await page.textContent("#games")).includes("● BEREIT"), "the game is ready");
  await page.waitForFunction(() => document.getElementById("link").textContent === "● PC verbunden");
  check(true, "the connection line after the first answer");

  // At every width the page is as wide as the screen: the long title is cut with "…", the bottom bar is
  // in view, every button is big enough for a finger and the search field does not zoom the page.
  const state = await context.storageState();
  for (const [width, height] of [[360, 640], [390, 844], [768, 1024]]) {
    const sized = await browser.newContext({
      viewport: { width, height }, deviceScaleFactor: 2, isMobile: true, hasTouch: true, storageState: state,
    });
    const phone = await sized.newPage();
    await phone.goto(url + "/");
    await phone.waitForFunction(() => document.getElementById("countGames").textContent === "2");
    const seen = await phone.evaluate((title) => {
      const root = document.documentElement;
      const bar = document.getElementById("bottom").getBoundingClientRect();
      const cell = [...document.querySelectorAll("#games .title")].find((e) => e.textContent === title);
      const buttons = [...document.querySelectorAll(".card button, .card .btn, .tab, .nav")]
        .map((b) => b.getBoundingClientRect()).filter((r) => r.width > 0);
      return {
        scroll: root.scrollWidth, client: root.clientWidth,
        bar: [bar.left, bar.right, bar.top, bar.bottom],
        cut: cell.scrollWidth > cell.clientWidth, overflow: getComputedStyle(cell).textOverflow,
        titleRight: cell.getBoundingClientRect().right,
        smallest: Math.min(...buttons.map((r) => Math.min(r.width, r.height))),
        searchFont: parseFloat(getComputedStyle(document.getElementById("search")).fontSize),
      };
    }, LONG_TITLE);
    const at = width + "×" + height;
    check(seen.scroll === width && seen.client === width, at + ": the page is as wide as the screen (" + seen.scroll + ")");
    check(seen.bar[0] >= 0 && seen.bar[1] <= width && seen.bar[2] >= 0 && seen.bar[3] <= height,
          at + ": the bottom bar is in view (" + seen.bar + ")");
    check(seen.cut && seen.overflow === "ellipsis" && seen.titleRight <= width, at + ": the long title ends in …");
    check(seen.smallest >= 44, at + ": every button is at least 44 px (" + seen.smallest + ")");
    check(seen.searchFont >= 16, at + ": the search field's text is at least 16 px");
    if (shots) {
      await phone.locator("#games .card", { hasText: LONG_TITLE }).scrollIntoViewIfNeeded();
      await phone.screenshot({ path: shots + "/phone_" + width + ".png" });
    }
    await sized.close();
  }
  if (shots) await page.screenshot({ path: shots + "/phone_page.png" });

  // Each action is answered with what happened on the PC.
  const answerTo = async (card, button) => {
    await page.evaluate(() => document.getElementById("toast").classList.remove("show"));
    await page.locator("#games .card", { hasText: card }).locator("button", { hasText: button }).click();
    await page.waitForSelector("#toast.show");
    return { text: await page.textContent("#toast"), bad: await page.$eval("#toast", (t) => t.classList.contains("bad")) };
  };
  const failed = await answerTo(LONG_TITLE, "▶ Auf PC starten");
  check(failed.bad && failed.text.startsWith(LONG_TITLE + " konnte nicht gestartet werden.") &&
        failed.text.includes("Broken.exe"), "a start that fails says why: " + JSON.stringify(failed.text));
  if (shots) await page.screenshot({ path: shots + "/phone_start_failed.png" });
  const started = await answerTo("Helper Game", "▶ Auf PC starten");
  check(!started.bad && started.text === "Helper Game wurde auf dem PC gestartet", "a start that worked says so: " + started.text);
  await page.waitForSelector("#games >> text=● LÄUFT", { timeout: 60000 });
  check(true, "the next polls show the game running");
  const twice = await answerTo("Helper Game", "▶ Auf PC starten");
  check(!twice.bad && twice.text === "Helper Game läuft bereits", "a running game is not started twice: " + twice.text);

  const stopped = await answerTo("Helper Game", "■ Stop");
  check(stopped.text === "Helper Game wurde auf dem PC gestoppt", "the stop says it stopped: " + stopped.text);
  await page.waitForSelector("#games >> text=● BEREIT", { timeout: 60000 });
  await page.waitForFunction(() => !document.querySelector("#games .stop"), null, { timeout: 60000 });
  check(true, "the stop button is gone once the game ended");

  // The hub stops answering: the line says so; once it answers again (after a start, with a new code)
  // this phone's code login is over and it shows the login page.
  console.log("STOP_SERVER");
  await nextLine();
  await page.waitForFunction(() => document.getElementById("link").textContent ===
    "○ PC nicht erreichbar – versuche erneut …", null, { timeout: 20000 });
  check(true, "a failed poll turns the connection line to not reachable");
  if (shots) await page.screenshot({ path: shots + "/phone_unreachable.png" });
  console.log("START_SERVER");
  const restarted = await nextLine();
  await page.waitForFunction(() => document.title === "Vopa Game Hub verbinden", null, { timeout: 20000 });
  check(true, "answers again: the phone whose login ended is on the login page");
  await page.fill("#pin", restarted);
  await Promise.all([page.waitForURL(url + "/"), page.click("button[type=submit]")]);
  await page.waitForSelector("text=Dein Hub auf dem Handy");
  await page.waitForFunction(() => document.getElementById("link")?.textContent === "● PC verbunden");
  check(true, "logged in again, the line says connected");

  // A new code on the PC sends the phone back to the login page at its next poll.
  console.log("NEW_CODE");
  await nextLine();
  await page.waitForFunction(() => document.title === "Vopa Game Hub verbinden", null, { timeout: 20000 });
  check(true, "a new code sends the phone to the login page");

  // The hub in English: the pages follow, and at the narrowest width every text still fits.
  console.log("ENGLISH");
  const englishCode = await nextLine();
  const narrow = await browser.newContext({
    viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
  });
  const english = await narrow.newPage();
  await english.goto(url + "/");
  check((await english.title()) === "Connect to Vopa Game Hub" &&
        (await english.getAttribute("html", "lang")) === "en" &&
        (await english.textContent("button[type=submit]")) === "Sign in with hub code", "the login page in English");
  await english.fill("#pin", englishCode);
  await Promise.all([english.waitForURL(url + "/"), english.click("button[type=submit]")]);
  await english.waitForSelector("text=Your hub on your phone");
  await english.waitForFunction(() => document.getElementById("link").textContent === "● PC connected");
  await english.waitForFunction(() => document.getElementById("countGames").textContent === "2");
  const shown = await english.evaluate(() => ({
    lang: document.documentElement.lang,
    games: document.getElementById("games").textContent,
    tabs: [...document.querySelectorAll(".tab, .nav")].map((b) => b.textContent.trim()),
    scroll: document.documentElement.scrollWidth,
    // Buttons and headings whose text runs over their box.
    cut: [...document.querySelectorAll(".tab, .nav, .card button, h1, h2, .quick span")]
      .filter((e) => e.getBoundingClientRect().width > 0 && e.scrollWidth > e.clientWidth + 1)
      .map((e) => e.textContent.trim()),
  }));
  check(shown.lang === "en" && shown.games.includes("▶ Start on PC") && shown.games.includes("● READY") &&
        shown.tabs.includes("🎮 Games") && shown.tabs.includes("🕘 History"),
        "the phone page in English: " + JSON.stringify(shown.tabs));
  check(shown.scroll === 360 && shown.cut.length === 0, "at 360 px nothing is cut: " + JSON.stringify(shown.cut));
  if (shots) await english.screenshot({ path: shots + "/phone_english_360.png" });
  await narrow.close();

  // Nine wrong codes from one client: the ninth is refused with 429.
  const statuses = [];
  for (let i = 0; i < 9; i++) {
    const answer = await page.request.post(url + "/api/login", { data: { pin: wrong } });
    statuses.push(answer.status());
  }
  check(statuses.slice(0, 8).every((s) => s === 401) && statuses[8] === 429, "nine wrong codes give 429: " + statuses);
  if (blocked.length > 0) throw new Error("failed: blocked by the page's policy: " + blocked.join(" | "));
  console.log("DONE");
} finally {
  lines.close();
  await browser.close();
}
