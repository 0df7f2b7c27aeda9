// One asynchronous POST to the server per call. Shared by every document of the engine.
.pragma library

// The last request address.
var url = "http://localhost:18080";

// The main window: it carries `urlPort` (the announced port, "" until then) and the signal
// `serverError()`.
var rootWindow = null;

function setRootWindow(window) {
    rootWindow = window;
}

function currentPort() {
    if (rootWindow === null || rootWindow === undefined || !rootWindow.urlPort) {
        return "";
    }
    return String(rootWindow.urlPort);
}

function setUrlPort() {
    var port = currentPort();
    url = port === "" ? "http://localhost:18080" : "http://localhost:" + port;
    console.log("url = " + url);
    return url;
}

// A request without a reply. The window decides whether it is news: not when the server has
// stopped and is being started again (its own notice says so).
function reportServerError() {
    if (rootWindow === null || rootWindow === undefined) {
        return;
    }
    if (typeof rootWindow.requestFailed === "function") {
        rootWindow.requestFailed();
    } else {
        rootWindow.serverError();
    }
}

// Calls start() at once and callback(reply) exactly once when the reply is in: the parsed
// envelope, or "error" when the reply is empty (the server has gone) or is not JSON. Before the
// server has announced its port nothing is sent and neither function is called.
function postDataToservice(data, start, callback) {
    post(data, start, callback, true);
}

// The same, but callback gets the reply text as it came (or "error" when it is empty), for
// replies that native code reads itself: a long list is parsed faster there than by the
// script engine and then converted.
function postTextToservice(data, start, callback) {
    post(data, start, callback, false);
}

function post(data, start, callback, parse) {
    if (currentPort() === "") {
        return;
    }
    start();
    var request = new XMLHttpRequest();
    request.onreadystatechange = function () {
        if (request.readyState !== XMLHttpRequest.DONE) {
            return;
        }
        var text = request.responseText;
        console.log(data.cmd + " " + "response = " + text);
        if (text === "" || text === undefined || text === null) {
            callback("error");
            reportServerError();
            return;
        }
        if (!parse) {
            callback(text);
            return;
        }
        var reply;
        try {
            reply = JSON.parse(text);
        } catch (e) {
            console.warn(data.cmd + " reply is not JSON: " + e);
            callback("error");
            return;
        }
        callback(reply);
    };
    request.open("POST", setUrlPort(), true);
    request.setRequestHeader("Content-Type", "application/json");
    request.send(JSON.stringify(data));
}

// The same without start, log line and empty-reply branch.
function postData(data, callback) {
    if (currentPort() === "") {
        return;
    }
    var request = new XMLHttpRequest();
    request.onreadystatechange = function () {
        if (request.readyState !== XMLHttpRequest.DONE) {
            return;
        }
        var reply;
        try {
            reply = JSON.parse(request.responseText);
        } catch (e) {
            console.warn(data.cmd + " reply is not JSON: " + e);
            reply = "error";
        }
        callback(reply);
    };
    request.open("POST", setUrlPort(), true);
    request.setRequestHeader("Content-Type", "application/json");
    request.send(JSON.stringify(data));
}
