(function () {
  "use strict";
  var form = document.getElementById("login");
  var pin = document.getElementById("pin");
  // The page's texts in the hub's language (a JSON block the hub puts into the page).
  var texts = JSON.parse(document.getElementById("login-texts").textContent);
  pin.focus();
  form.addEventListener("submit", function (event) {
    event.preventDefault();
    fetch("/api/login", {
      method: "POST",
      headers: { "Content-Type": "application/json" },
      credentials: "same-origin",
      body: JSON.stringify({ pin: pin.value.trim() })
    }).then(function (answer) {
      if (answer.ok) { window.location.href = "/"; return; }
      return answer.json().then(function (data) {
        alert((data && data.error) || texts.login_wrong);
      }, function () { alert(texts.login_wrong); });
    }, function () { alert(texts.login_wrong); });
  });
})();
