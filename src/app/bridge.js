// The page side of window.external, injected into every page of the
// program's own scheme before any page script runs (src/app/Bridge.h says
// how; render/PageBridge.h gives the call and the reply). The program puts
// the markers of the bridge's and the focus report's prompts into MARK and
// FOCUS below, and the largest call it takes into LIMIT, with the marker of
// the notice of a call too large into TOO_LARGE.
(function () {
  'use strict';
  // No page of the program speaks to peers: a peer connection reaches its
  // ICE servers past the request filter and the content policy, so it is
  // taken away here; a frame a script makes of about:blank gets one of its
  // own before this runs, and there the engine's switches (EngineSwitches in
  // print/PagePolicy.h) leave it nowhere to connect.
  ['RTCPeerConnection', 'webkitRTCPeerConnection', 'RTCDataChannel', 'RTCIceTransport',
   'RTCSctpTransport', 'RTCDtlsTransport', 'RTCRtpSender', 'RTCRtpReceiver'].forEach(function (name) {
    try { Object.defineProperty(window, name, {value: undefined, writable: false, configurable: false}); } catch (e) { }
  });
  if (location.protocol !== 'ordovell:') return;
  var nativePrompt = window.prompt.bind(window);
  var MARK = '@MARK@', FOCUS = '@FOCUS@', TOO_LARGE = '@TOO_LARGE@', LIMIT = @LIMIT@;

  // The calling page as the bridge reads it: every field and every element
  // with an id, in document order.
  function snapshot() {
    var list = document.querySelectorAll('input,textarea,[id]');
    var elements = new Array(list.length), active = -1, focused = document.activeElement;
    for (var i = 0; i < list.length; ++i) {
      var e = list[i], tag = e.tagName;
      if (e === focused) active = i;
      var field = tag === 'INPUT' || tag === 'TEXTAREA';
      elements[i] = {tag: tag, type: e.getAttribute('type') || '', id: e.getAttribute('id') || '',
                     name: e.getAttribute('name') || '', 'class': String(e.getAttribute('class') || ''),
                     checked: !!e.checked, value: field && e.value != null ? String(e.value) : ''};
    }
    return {list: list, page: {elements: elements, active: active}};
  }

  function sameAttributes(a, b) {
    var x = a.attributes, y = b.attributes;
    if (x.length !== y.length) return false;
    for (var i = 0; i < x.length; ++i)
      if (b.getAttribute(x[i].name) !== x[i].value) return false;
    return true;
  }

  // Makes the children of oldParent those of newParent, keeping every node
  // that is already equal: the common run at the start and at the end stay;
  // in between, when both sides hold as many nodes, each pair with the same
  // tag and attributes is patched inside and any other is replaced;
  // otherwise the middle is replaced.
  function patchNode(parent, a, b) {
    if (a.isEqualNode(b)) return;
    if (a.nodeType === 1 && b.nodeType === 1 && a.tagName === b.tagName &&
        a.tagName !== 'SCRIPT' && a.tagName !== 'STYLE' && sameAttributes(a, b)) {
      patchChildren(a, b);
      return;
    }
    if (a.nodeType === 3 && b.nodeType === 3) { a.data = b.data; return; }
    parent.replaceChild(document.adoptNode(b), a);
  }

  function patchChildren(oldParent, newParent) {
    var o = oldParent.childNodes, n = newParent.childNodes;
    var ol = o.length, nl = n.length, p = 0, s = 0;
    while (p < ol && p < nl && o[p].isEqualNode(n[p])) ++p;
    while (s < ol - p && s < nl - p && o[ol - 1 - s].isEqualNode(n[nl - 1 - s])) ++s;
    var om = ol - p - s, nm = nl - p - s;
    var olds = Array.prototype.slice.call(o, p, p + om);
    var news = Array.prototype.slice.call(n, p, p + nm);
    if (om === nm) {
      for (var k = 0; k < om; ++k) patchNode(oldParent, olds[k], news[k]);
      return;
    }
    var before = p + om < ol ? o[p + om] : null;
    for (var i = 0; i < olds.length; ++i) oldParent.removeChild(olds[i]);
    for (var j = 0; j < news.length; ++j) oldParent.insertBefore(document.adoptNode(news[j]), before);
  }

  // The body text last put in, the number the program gave it (-1 when the
  // body came some other way) and whether anything in the page changed
  // since: the same text again then changes nothing and is not parsed anew.
  var lastHtml = null, lastNumber = -1, changedSince = true, watcher = null;

  function putBody(html) {
    if (html !== lastHtml || changedSince) {
      var scratch = document.implementation.createHTMLDocument('');
      scratch.body.innerHTML = html;
      patchChildren(document.body, scratch.body);
      lastHtml = html;
      if (!watcher) {
        watcher = new MutationObserver(function () { changedSince = true; });
        watcher.observe(document, {childList: true, subtree: true, attributes: true, characterData: true});
      }
      watcher.takeRecords();
      changedSince = false;
    }
    return document.body.offsetHeight;  // lays the page out before returning
  }

  function patchBody(html) {
    lastNumber = -1;
    return putBody(html);
  }
  Object.defineProperty(window, '__ordovellPatchBody', {value: patchBody});

  // The program's own rebuilds: a whole text, or the change from the text
  // numbered "from" (its first "head" and last "tail" characters kept, the
  // middle replaced); false when the page no longer holds that text.
  Object.defineProperty(window, '__ordovellPutBody', {value: function (number, html) {
    putBody(html);
    lastNumber = number;
    return true;
  }});
  Object.defineProperty(window, '__ordovellChangeBody', {value: function (number, from, head, tail, middle) {
    if (from !== lastNumber || lastHtml === null || head + tail > lastHtml.length) return false;
    putBody(lastHtml.slice(0, head) + middle + lastHtml.slice(lastHtml.length - tail));
    lastNumber = number;
    return true;
  }});

  function apply(edits, list) {
    if (!edits) return;
    for (var i = 0; i < edits.length; ++i) {
      var ed = edits[i];
      if (ed.body !== undefined) { patchBody(ed.body); continue; }
      var e = list[ed.element];
      if (!e) continue;
      if (ed.html !== undefined) e.innerHTML = ed.html;
      if (ed.display !== undefined) e.style.display = ed.display;
    }
  }

  function plain(a) {
    if (a === null || a === undefined) return null;
    var t = typeof a;
    return t === 'number' || t === 'string' || t === 'boolean' ? a : String(a);
  }

  function call(method, args) {
    var shot = snapshot();
    var request = {method: method, args: Array.prototype.map.call(args, plain), page: shot.page};
    var json = JSON.stringify(request);
    // A call too large is not sent; the program only hears how large it was
    // and tells the user.
    if (json.length > LIMIT) { nativePrompt(TOO_LARGE, String(json.length)); return undefined; }
    var text = nativePrompt(MARK, json);
    if (text === null || text === undefined || text === '') return undefined;
    var reply = JSON.parse(text);
    apply(reply.edits, shot.list);
    return reply.result;
  }

  var external = new Proxy({}, {
    get: function (target, name) {
      if (typeof name !== 'string' || name === 'then' || name === 'toJSON') return undefined;
      return function () { return call(name, arguments); };
    }
  });
  try {
    Object.defineProperty(window, 'external', {value: external, configurable: false, writable: false});
  } catch (e) {
    window.external = external;
  }

  Object.defineProperty(window, '__ordovellSnapshot', {value: function () { return JSON.stringify(snapshot().page); }});

  // Every change of a field's text fires what the old browser fired as a
  // property change; a multi-line field, which has no such handler, reports
  // it as its key-up. The field takes the focus first: the call stores the
  // focused field (a drop does not always move the focus).
  document.addEventListener('input', function (event) {
    var target = event.target;
    if (!target || !target.getAttribute) return;
    var handler = target.getAttribute('onpropertychange');
    if (!handler && target.tagName === 'TEXTAREA') handler = target.getAttribute('onkeyup');
    if (!handler) return;
    if (document.activeElement !== target && target.focus) target.focus();
    (new Function('event', handler)).call(target, event);
  }, true);

  function reportFocus() {
    var a = document.activeElement, editable = false;
    if (a) {
      var type = (a.getAttribute('type') || 'text').toLowerCase();
      editable = a.tagName === 'TEXTAREA' || a.isContentEditable ||
                 (a.tagName === 'INPUT' && ['text', 'search', 'password', 'email', 'url', 'tel', 'number'].indexOf(type) >= 0);
    }
    try {
      var id = (a && a.id) || '', json = JSON.stringify({editable: editable, id: id, page: snapshot().page});
      // A page too large to read back reports only where the focus is.
      if (json.length > LIMIT) json = JSON.stringify({editable: editable, id: id});
      nativePrompt(FOCUS, json);
    } catch (e) {}
  }
  document.addEventListener('focusin', reportFocus, true);
  document.addEventListener('focusout', function () { setTimeout(reportFocus, 0); }, true);
})();
