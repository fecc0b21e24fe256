// The player's page of a Trivora party. Every text from the host is set with
// textContent: names, questions and options are never markup.
"use strict";

(function () {
  const $ = (id) => document.getElementById(id);
  const views = ["join-view", "lobby-view", "question-view", "reveal-view", "final-view", "gone-view"];
  const letters = "ABCDEFGHIJ";

  let socket = null;
  let token = null;
  let room = "";
  let name = "";
  let question = null; // { number, total, options, deadline }
  let countdownTimer = 0;
  let retryDelay = 500;
  let finished = false; // removed or closed: no reconnecting
  let pendingJoin = null;
  // The page's texts in the language the host chose for this phone; the
  // English ones below stand where the host sends none.
  let texts = {};
  let plurals = {};
  let language = "en";

  function t(key, english) {
    return typeof texts[key] === "string" && texts[key] ? texts[key] : english;
  }

  // "%1", "%2" filled in one pass: a name holding "%2" stays as it is.
  function fill(text, ...values) {
    return text.replace(/%(\d)/g, (whole, digit) => {
      const value = values[Number(digit) - 1];
      return value === undefined ? whole : String(value);
    });
  }

  function counted(key, n, one, other) {
    const forms = Array.isArray(plurals[key]) && plurals[key].length === 2 ? plurals[key] : [one, other];
    // French counts 0 as one; English, German and Spanish only 1.
    const singular = language === "fr" ? n === 0 || n === 1 : n === 1;
    return fill(singular ? forms[0] : forms[1], n);
  }

  function applyTexts(data) {
    if (!data || typeof data !== "object") return;
    if (data.texts && typeof data.texts === "object") texts = data.texts;
    if (data.plurals && typeof data.plurals === "object") plurals = data.plurals;
    if (typeof data.language === "string" && /^[a-z]{2}$/.test(data.language)) {
      language = data.language;
      document.documentElement.lang = language;
    }
    for (const element of document.querySelectorAll("[data-text]"))
      element.textContent = t(element.dataset.text, element.textContent);
    document.title = t("title", document.title);
  }

  function show(id) {
    for (const view of views) $(view).hidden = view !== id;
  }

  function announce(text) {
    const region = $("announce");
    region.textContent = "";
    // A change after a tick, so that the same words are read again.
    window.setTimeout(() => { region.textContent = text; }, 50);
  }

  function showError(text) {
    const box = $("error");
    box.textContent = text;
    box.hidden = !text;
  }

  function storageKey() { return "trivora.party." + room; }

  function keepToken(value) {
    try {
      if (value) window.localStorage.setItem(storageKey(), value);
      else window.localStorage.removeItem(storageKey());
    } catch (e) { /* private mode: the seat lasts as long as the page */ }
  }

  function storedToken() {
    try { return window.localStorage.getItem(storageKey()); } catch (e) { return null; }
  }

  function send(message) {
    if (socket && socket.readyState === WebSocket.OPEN) socket.send(JSON.stringify(message));
  }

  function connect() {
    const url = (location.protocol === "https:" ? "wss://" : "ws://") + location.host + "/socket";
    socket = new WebSocket(url);
    socket.addEventListener("open", () => {
      retryDelay = 500;
      if (token) send({ type: "rejoin", room: room, token: token });
      else if (pendingJoin) send(pendingJoin);
    });
    socket.addEventListener("message", (event) => {
      let message;
      try { message = JSON.parse(event.data); } catch (e) { return; }
      if (message && typeof message.type === "string") handle(message);
    });
    socket.addEventListener("close", () => {
      socket = null;
      if (finished) return;
      window.setTimeout(connect, retryDelay);
      retryDelay = Math.min(retryDelay * 2, 5000);
    });
  }

  function handle(m) {
    switch (m.type) {
      case "joined":
        token = m.token;
        name = m.name;
        room = m.room;
        pendingJoin = null;
        keepToken(token);
        showError("");
        $("who").textContent = fill(t("who", "%1 · room %2"), name, room);
        $("who").hidden = false;
        show("lobby-view");
        break;
      case "lobby":
        fillList($("lobby-list"), m.players.map((player) => player));
        $("lobby-count").textContent = counted("players", m.players.length, "%1 player", "%1 players");
        break;
      case "question":
        showQuestion(m);
        break;
      case "locked":
        lock(m.option);
        break;
      case "reveal":
        showReveal(m);
        break;
      case "final":
        showFinal(m);
        break;
      case "removed":
        end(t("removedTitle", "You were removed"), t("removedText", "The host removed you from the party."));
        break;
      case "closed":
        end(t("endedTitle", "The party has ended"), t("endedText", "Thanks for playing!"));
        break;
      case "error":
        onError(m);
        break;
    }
  }

  function onError(m) {
    if (m.code === "unknown-player" || m.code === "removed") {
      // The stored seat is gone: join afresh.
      token = null;
      keepToken(null);
      if (m.code === "removed") {
        end(t("removedTitle", "You were removed"), t("removedText", "The host removed you from the party."));
        return;
      }
      if (pendingJoin) { send(pendingJoin); return; }
      show("join-view");
    }
    if (m.code === "wrong-room" || m.code === "name-taken" || m.code === "name-invalid"
        || m.code === "room-full" || m.code === "room-closed") {
      pendingJoin = null;
      show("join-view");
      $("join").disabled = false;
    }
    showError(t("error." + m.code, m.message || t("somethingWrong", "Something went wrong.")));
  }

  function fillList(list, names) {
    list.replaceChildren();
    for (const entry of names) {
      const item = document.createElement("li");
      item.textContent = entry;
      list.appendChild(item);
    }
  }

  function showQuestion(m) {
    showError("");
    question = { number: m.number, total: m.total, options: m.options, deadline: Date.now() + m.msLeft };
    $("question-number").textContent = fill(t("questionOf", "Question %1 of %2"), m.number, m.total);
    $("question-text").textContent = m.text;
    const options = $("options");
    options.replaceChildren();
    m.options.forEach((text, index) => {
      const button = document.createElement("button");
      button.type = "button";
      button.className = "option";
      button.dataset.index = String(index);
      button.setAttribute("aria-pressed", "false");
      const letter = document.createElement("span");
      letter.className = "letter";
      letter.setAttribute("aria-hidden", "true");
      letter.textContent = letters[index] + ".";
      const label = document.createElement("span");
      label.textContent = text;
      button.append(letter, label);
      button.addEventListener("click", () => choose(index));
      options.appendChild(button);
    });
    $("locked").hidden = true;
    show("question-view");
    tickCountdown();
    window.clearInterval(countdownTimer);
    countdownTimer = window.setInterval(tickCountdown, 250);
    announce(fill(t("questionOf", "Question %1 of %2"), m.number, m.total) + ". " + m.text + " " +
             m.options.map((text, i) => letters[i] + ": " + text).join(". "));
    if (m.answered) lock(-1);
  }

  function secondsLeft() {
    return question ? Math.max(0, Math.ceil((question.deadline - Date.now()) / 1000)) : 0;
  }

  function tickCountdown() {
    const left = secondsLeft();
    $("countdown").textContent = counted("secondsLeft", left, "%1 second left", "%1 seconds left");
    if (left === 0) window.clearInterval(countdownTimer);
  }

  function choose(index) {
    if (!question || !token) return;
    for (const button of $("options").querySelectorAll("button")) button.disabled = true;
    send({ type: "answer", token: token, question: question.number, option: index });
  }

  function lock(option) {
    for (const button of $("options").querySelectorAll("button")) {
      button.disabled = true;
      if (Number(button.dataset.index) === option) button.setAttribute("aria-pressed", "true");
    }
    $("locked").hidden = false;
    announce(t("answerLocked", "Answer locked in"));
  }

  function place(n, of) {
    return fill(t("placeOf", "Place %1 of %2"), n, of);
  }

  function showReveal(m) {
    window.clearInterval(countdownTimer);
    const title = $("reveal-title");
    const correctText = question && question.number === m.number && question.options[m.correct] !== undefined
      ? letters[m.correct] + ". " + question.options[m.correct] : letters[m.correct];
    if (m.option < 0) {
      title.textContent = t("timeUp", "Time's up");
      title.className = "wrong";
    } else if (m.right) {
      title.textContent = t("right", "Right!");
      title.className = "right";
    } else {
      title.textContent = t("wrong", "Wrong");
      title.className = "wrong";
    }
    const answer = fill(t("theAnswer", "The answer: %1"), correctText);
    $("reveal-answer").textContent = answer;
    $("reveal-points").textContent = counted("plusPoints", m.points, "+%1 point", "+%1 points");
    $("reveal-place").textContent = place(m.place, m.players) + " · "
      + counted("pointsInAll", m.score, "%1 point in all", "%1 points in all");
    $("reveal-explanation").textContent = m.explanation;
    show("reveal-view");
    announce(title.textContent + " " + answer + ". " + counted("plusPointsSpoken", m.points, "Plus %1 point", "Plus %1 points")
             + ". " + place(m.place, m.players) + ", " + counted("points", m.score, "%1 point", "%1 points") + ".");
  }

  function showFinal(m) {
    window.clearInterval(countdownTimer);
    $("final-place").textContent = place(m.place, m.players);
    $("final-score").textContent = counted("points", m.score, "%1 point", "%1 points");
    fillList($("podium"), m.podium.map((s) => s.place + ". " + s.name + " – " + s.score));
    show("final-view");
    announce(fill(t("finalSpoken", "The party is over. %1 with %2."), place(m.place, m.players),
                  counted("points", m.score, "%1 point", "%1 points")));
  }

  function end(title, text) {
    finished = true;
    window.clearInterval(countdownTimer);
    keepToken(null);
    $("gone-title").textContent = title;
    $("gone-text").textContent = text;
    show("gone-view");
    announce(title + ". " + text);
    if (socket) socket.close();
  }

  function start() {
    const fragment = decodeURIComponent(location.hash.replace(/^#/, "")).trim().toUpperCase();
    if (/^[A-Z]{4}$/.test(fragment)) {
      room = fragment;
      $("room").value = room;
      $("room-row").hidden = true;
      token = storedToken();
    }
    $("join-form").addEventListener("submit", (event) => {
      event.preventDefault();
      showError("");
      room = $("room").value.trim().toUpperCase();
      const typed = $("name").value;
      if (!/^[A-Z]{4}$/.test(room)) { showError(t("roomCodeLetters", "The room code has 4 letters.")); return; }
      if (!typed.trim()) { showError(t("typeAName", "Type a name.")); return; }
      token = storedToken();
      pendingJoin = { type: "join", room: room, name: typed };
      if (token) send({ type: "rejoin", room: room, token: token });
      else send(pendingJoin);
    });
    show("join-view");
    connect();
  }

  // The texts the host put in the page, then the page; without them it
  // stays in English.
  function begin() {
    try { applyTexts(JSON.parse(document.documentElement.dataset.texts || "null")); } catch (e) { /* English */ }
    start();
  }

  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", begin);
  else begin();
})();
