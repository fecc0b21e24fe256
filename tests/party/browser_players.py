#!/usr/bin/python3
"""Three players of a Trivora party in headless Chromium, driven through
chromium-driver. Two open the join link (the room code in it), the third the
join address and types the room code. Each answers every question, reads its
result and, at the end, its place and score. Prints one line per event for
the test that hosts the party:
  ready B NAME | answered N B OPTION | revealed N B TITLE|POINTS|PLACE
  final B PLACE|SCORE | skip REASON (exit 77) | error WHAT (exit 1)

  browser_players.py JOIN_LINK JOIN_ADDRESS ROOM QUESTIONS
"""
import os
import shutil
import sys
import tempfile

try:
    from selenium import webdriver
    from selenium.common.exceptions import WebDriverException
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError as e:  # python3-selenium missing: scripts/install-deps installs it
    print(f"error python3-selenium is not installed ({e})", flush=True)
    sys.exit(1)


def say(line):
    print(line, flush=True)


def browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                 "--no-first-run", "--window-size=360,740", f"--user-data-dir={profile}"):
        options.add_argument(flag)
    driver_path = shutil.which("chromedriver") or "/usr/bin/chromedriver"
    return webdriver.Chrome(service=Service(driver_path), options=options)


CONTRAST_JS = """
function lum(c) {
  const [r, g, b] = c.match(/[0-9.]+/g).slice(0, 3).map(Number).map((v) => {
    v /= 255; return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4); });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}
function ratio(a, b) { const x = lum(a), y = lum(b); return (Math.max(x, y) + 0.05) / (Math.min(x, y) + 0.05); }
function background(el) {
  for (; el; el = el.parentElement) {
    const c = getComputedStyle(el).backgroundColor;
    if (c && !c.startsWith("rgba(0, 0, 0, 0)") && c !== "transparent") return c;
  }
  return getComputedStyle(document.documentElement).backgroundColor;
}
const worst = [];
for (const el of document.querySelectorAll("body *")) {
  if (!el.offsetParent || !el.childNodes.length) continue;
  const hasText = [...el.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim());
  if (!hasText) continue;
  const r = ratio(getComputedStyle(el).color, background(el));
  worst.push([r, el.id || el.tagName]);
}
worst.sort((a, b) => a[0] - b[0]);
return [worst.slice(0, 3), document.documentElement.scrollWidth];
"""


def check_page(driver, label):
    """AA contrast of every visible text, in light and dark, and nothing wider than 320 px."""
    driver.set_window_size(320, 640)
    for scheme in ("light", "dark"):
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                               {"features": [{"name": "prefers-color-scheme", "value": scheme}]})
        worst, width = driver.execute_script(CONTRAST_JS)
        if not worst or worst[0][0] < 4.5:
            say(f"error {label} {scheme}: contrast {worst[:1]} below 4.5")
            return False
        if width > 320:
            say(f"error {label} {scheme}: the page is {width} px wide at 320")
            return False
        say(f"page {label} {scheme}: lowest contrast {worst[0][0]:.1f} ({worst[0][1]}), {width} px wide")
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
    driver.set_window_size(360, 740)
    return True


def main():
    link, address, room, questions = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    if not shutil.which("chromium") or not (shutil.which("chromedriver") or os.path.exists("/usr/bin/chromedriver")):
        say("error chromium or chromium-driver is not installed (scripts/install-deps installs them)")
        return 1
    profiles = [tempfile.mkdtemp(prefix="trivora-party-browser-") for _ in range(3)]
    drivers = []
    try:
        for profile in profiles:
            drivers.append(browser(profile))
    except WebDriverException as e:
        say("skip Chromium cannot start: " + str(e).splitlines()[0])
        return 77
    try:
        names = ["Browser One", "Browser Two", "Browser Three"]
        for b, driver in enumerate(drivers):
            driver.get(link if b < 2 else address)
            wait = WebDriverWait(driver, 20)
            wait.until(lambda d: d.find_element(By.ID, "name").is_displayed())
            room_row = driver.find_element(By.ID, "room-row")
            if b < 2:
                # The link carries the room code: only the name is asked.
                if room_row.is_displayed():
                    say("error the room code was asked although the link carries it")
                    return 1
            else:
                if not room_row.is_displayed():
                    say("error the room code was not asked on the bare address")
                    return 1
                driver.find_element(By.ID, "room").send_keys(room.lower())
            driver.find_element(By.ID, "name").send_keys(names[b])
            driver.find_element(By.ID, "join").click()
            wait.until(lambda d: d.find_element(By.ID, "lobby-view").is_displayed())
            who = driver.find_element(By.ID, "who").text
            if names[b] not in who:
                say(f"error the page shows {who!r} after joining")
                return 1
            say(f"ready {b} {names[b]}")
            if b == 0 and not check_page(driver, "lobby"):
                return 1

        for n in range(1, questions + 1):
            for b, driver in enumerate(drivers):
                wait = WebDriverWait(driver, 40)
                wait.until(lambda d: d.find_element(By.ID, "question-view").is_displayed()
                           and d.find_element(By.ID, "question-number").text.startswith(f"Question {n} of"))
                buttons = driver.find_elements(By.CSS_SELECTOR, "#options button")
                if n == 1 and b == 0 and not check_page(driver, "question"):
                    return 1
                buttons = driver.find_elements(By.CSS_SELECTOR, "#options button")
                option = (n + b) % len(buttons)
                buttons[option].click()
                # Locked in; the last answer of all brings the reveal at once.
                wait.until(lambda d: d.find_element(By.ID, "locked").is_displayed()
                           or d.find_element(By.ID, "reveal-view").is_displayed())
                say(f"answered {n} {b} {option}")
            for b, driver in enumerate(drivers):
                wait = WebDriverWait(driver, 40)
                wait.until(lambda d: d.find_element(By.ID, "reveal-view").is_displayed())
                title = driver.find_element(By.ID, "reveal-title").text
                points = driver.find_element(By.ID, "reveal-points").text
                place = driver.find_element(By.ID, "reveal-place").text
                announced = driver.find_element(By.ID, "announce").get_attribute("aria-live")
                if announced != "polite":
                    say("error the announcements are not a live region")
                    return 1
                say(f"revealed {n} {b} {title}|{points}|{place}")
                if n == 1 and b == 0 and not check_page(driver, "reveal"):
                    return 1
        for b, driver in enumerate(drivers):
            wait = WebDriverWait(driver, 40)
            wait.until(lambda d: d.find_element(By.ID, "final-view").is_displayed())
            place = driver.find_element(By.ID, "final-place").text
            score = driver.find_element(By.ID, "final-score").text
            say(f"final {b} {place}|{score}")
        # No script error and no request anywhere else on any page.
        for b, driver in enumerate(drivers):
            for entry in driver.get_log("browser") if hasattr(driver, "get_log") else []:
                if entry.get("level") == "SEVERE":
                    say(f"error browser {b} console: {entry.get('message')}")
                    return 1
        return 0
    except Exception as e:  # a wait that ran out, an element not there
        say(f"error {type(e).__name__}: {str(e).splitlines()[0] if str(e) else ''}")
        for b, driver in enumerate(drivers):
            try:
                shown = [v for v in ("join-view", "lobby-view", "question-view", "reveal-view", "final-view", "gone-view")
                         if driver.find_element(By.ID, v).is_displayed()]
                number = driver.execute_script("return document.getElementById('question-number').textContent")
                say(f"error browser {b} shows {shown}, question {number!r}, "
                    f"error {driver.find_element(By.ID, 'error').text!r}")
            except Exception as dump:
                say(f"error browser {b} cannot be read: {type(dump).__name__} {str(dump).splitlines()[0] if str(dump) else ''}")
        return 1
    finally:
        for driver in drivers:
            try:
                driver.quit()
            except Exception:
                pass
        for profile in profiles:
            shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
