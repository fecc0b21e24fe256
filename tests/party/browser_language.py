#!/usr/bin/python3
"""The party's page in headless Chromium asking for a language: one browser
asks for German, one for Japanese. Each opens the join address, is refused a
room code of two letters, then joins the room as "Anna %2". Prints, per
browser B (its Accept-Language first):
  page B LANG|JOIN TITLE | refused B ERROR | joined B WHO|COUNT
  skip REASON (exit 77) | error WHAT (exit 1)

  browser_language.py JOIN_ADDRESS ROOM
"""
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


def browser(profile, languages):
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                 "--no-first-run", "--window-size=360,740", f"--user-data-dir={profile}"):
        options.add_argument(flag)
    options.add_experimental_option("prefs", {"intl.accept_languages": languages})
    driver_path = shutil.which("chromedriver") or "/usr/bin/chromedriver"
    return webdriver.Chrome(service=Service(driver_path), options=options)


def main():
    address, room = sys.argv[1], sys.argv[2]
    for b, languages in enumerate(("de-DE,de", "ja")):
        try:
            driver = browser(tempfile.mkdtemp(prefix="trivora-party-language-"), languages)
        except WebDriverException as e:
            say("skip Chromium cannot start: " + str(e).splitlines()[0])
            return 77
        try:
            wait = WebDriverWait(driver, 20)
            driver.get(address)
            wait.until(lambda d: d.find_element(By.ID, "name").is_displayed())
            lang = driver.execute_script("return document.documentElement.lang")
            say(f"page {b} {lang}|{driver.find_element(By.ID, 'join-title').text}")
            driver.find_element(By.ID, "room").send_keys("ab")
            driver.find_element(By.ID, "name").send_keys("Anna %2")
            driver.find_element(By.ID, "join").click()
            say(f"refused {b} {driver.find_element(By.ID, 'error').text}")
            field = driver.find_element(By.ID, "room")
            field.clear()
            field.send_keys(room)
            if b == 1:
                name = driver.find_element(By.ID, "name")
                name.clear()
                name.send_keys("Bea")
            driver.find_element(By.ID, "join").click()
            wait.until(lambda d: d.find_element(By.ID, "lobby-view").is_displayed()
                       and d.find_element(By.ID, "lobby-count").text)
            who = driver.find_element(By.ID, "who").text
            say(f"joined {b} {who}|{driver.find_element(By.ID, 'lobby-count').text}")
        except WebDriverException as e:
            say(f"error browser {b}: " + str(e).splitlines()[0])
            return 1
        finally:
            driver.quit()
    return 0


if __name__ == "__main__":
    sys.exit(main())
