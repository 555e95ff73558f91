// The page side of window.external, injected into every page of the
// program's own scheme before any page script runs (src/app/Bridge.h says
// how; render/PageBridge.h gives the call and the reply). The program puts
// the markers of the bridge's and the focus report's prompts into MARK and
// FOCUS below, and the largest call it takes into LIMIT, with the marker of
// the notice of a call too large into TOO_LARGE; LONG_WORD and
// LONG_WORD_MARK are the length of a word too long to wrap and the mark of a
// multi-line field holding one (render/PageCompat.h).
(function () {
  'use strict';
  // No page of the program speaks to peers: a peer connection reaches its
  // ICE servers past the request filter and the content policy, so it is
  // taken away here; a frame a script makes of about:blank gets one of its
  // own before this runs, and there the engine's switches (EngineSwitches in
  // desk/PagePolicy.h) leave it nowhere to connect.
  ['RTCPeerConnection', 'webkitRTCPeerConnection', 'RTCDataChannel', 'RTCIceTransport',
   'RTCSctpTransport', 'RTCDtlsTransport', 'RTCRtpSender', 'RTCRtpReceiver'].forEach(function (name) {
    try { Object.defineProperty(window, name, {value: undefined, writable: false, configurable: false}); } catch (e) { }
  });
  if (location.protocol !== 'ordovell:') return;
  var nativePrompt = window.prompt.bind(window);
  var MARK = '@MARK@', FOCUS = '@FOCUS@', TOO_LARGE = '@TOO_LARGE@', LIMIT = @LIMIT@;
  var LONG_WORD = @LONG_WORD@, LONG_WORD_MARK = '@LONG_WORD_MARK@';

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

  // Whether the text holds a word longer than LONG_WORD characters.
  function holdsLongWord(text) {
    for (var i = 0, run = 0; i < text.length; ++i) {
      var c = text.charCodeAt(i);
      if (c === 32 || c === 9 || c === 10 || c === 13 || c === 12) run = 0;
      else if ((c & 0xFC00) !== 0xDC00 && ++run > LONG_WORD) return true;
    }
    return false;
  }

  // A multi-line field holding a word too long to wrap breaks its lines at
  // any character (the panes' style of the mark): Chromium lays such a word
  // out, wrapped at the field's width, in time that grows with the square
  // of its length, and does so at once when the text goes in. The program
  // marks such a field in the pages it makes; here the mark follows the
  // field's text: before a paste, a drop or an undo brings a long word in,
  // and after every change. The fields that held one are remembered for
  // an undo.
  var heldLongWord = new WeakSet();
  function markLongWord(field, long) {
    if (long) heldLongWord.add(field);
    if (long === field.hasAttribute(LONG_WORD_MARK)) return;
    if (long) field.setAttribute(LONG_WORD_MARK, '');
    else field.removeAttribute(LONG_WORD_MARK);
  }
  document.addEventListener('beforeinput', function (event) {
    var target = event.target;
    if (!target || target.tagName !== 'TEXTAREA') return;
    var type = event.inputType;
    if (type === 'historyUndo' || type === 'historyRedo') {
      if (heldLongWord.has(target)) markLongWord(target, true);
      return;
    }
    var text = event.data || (event.dataTransfer && event.dataTransfer.getData('text/plain')) || '';
    if (holdsLongWord(text)) markLongWord(target, true);
  }, true);

  // Attributes alike but for the long-word mark, which follows the field's
  // own text.
  function sameAttributes(a, b) {
    var x = a.attributes, y = b.attributes;
    if (x.length - a.hasAttribute(LONG_WORD_MARK) !== y.length - b.hasAttribute(LONG_WORD_MARK)) return false;
    for (var i = 0; i < x.length; ++i)
      if (x[i].name !== LONG_WORD_MARK && b.getAttribute(x[i].name) !== x[i].value) return false;
    return true;
  }

  // Makes the nodes olds (children of parent, in order, followed by the node
  // before) the nodes news, keeping every node that is already equal: the
  // common run at the start and at the end stay; in between, when both sides
  // hold as many nodes, each pair with the same tag and attributes is
  // patched inside and any other is replaced; otherwise the middle is
  // replaced.
  function patchNode(parent, a, b) {
    if (a.isEqualNode(b)) return;
    if (a.nodeType === 1 && b.nodeType === 1 && a.tagName === b.tagName &&
        a.tagName !== 'SCRIPT' && a.tagName !== 'STYLE' && sameAttributes(a, b)) {
      patchList(a, slice(a.childNodes), slice(b.childNodes), null);
      if (a.tagName === 'TEXTAREA') markLongWord(a, holdsLongWord(a.value));
      return;
    }
    if (a.nodeType === 3 && b.nodeType === 3) { a.data = b.data; return; }
    parent.replaceChild(document.adoptNode(b), a);
  }

  function slice(list, from, to) { return Array.prototype.slice.call(list, from, to); }

  function patchList(parent, olds, news, before) {
    var ol = olds.length, nl = news.length, p = 0, s = 0;
    while (p < ol && p < nl && olds[p].isEqualNode(news[p])) ++p;
    while (s < ol - p && s < nl - p && olds[ol - 1 - s].isEqualNode(news[nl - 1 - s])) ++s;
    var om = ol - p - s, nm = nl - p - s;
    if (om === nm) {
      for (var k = 0; k < om; ++k) patchNode(parent, olds[p + k], news[p + k]);
      return;
    }
    var after = p + om < ol ? olds[p + om] : before;
    for (var i = p; i < p + om; ++i) parent.removeChild(olds[i]);
    for (var j = p; j < p + nm; ++j) parent.insertBefore(document.adoptNode(news[j]), after);
  }

  // The body's text is parsed in pieces, each begun where the parser of the
  // whole text stands as at the start of a body: nothing open, no
  // formatting to carry on, no form pending, reading plain text. A piece
  // begins at a start tag that always makes an element there (so that no
  // text runs across the seam) and is parsed together with a probe after
  // it; only when the probe lands as the last node, whole, does the parser
  // stand as at a start there, so that the next piece parsed alone gives
  // the nodes the whole text gives. A piece whose probe fails is parsed
  // again up to a later start tag. After a change only the pieces the
  // change touches are parsed again, and a piece after them once the
  // parser stands at a start before it again.
  //
  // A long piece that is a table (a page of the document, its text in one
  // cell) keeps the text of its largest cell in pieces of its own, begun
  // the same way where the parser stands as at the start of a cell: the
  // piece is parsed with a probe in place of the cell's text, which must
  // land alone in a cell closed by the "</td>" after it; the cell's text
  // is parsed in a table of its own, with a probe after each of its pieces
  // but the last, which must land as the last node of that cell, and after
  // the last that "</td>" and a probe in a cell of its own, which must land
  // there alone (formatting left open is then closed as in the page). Then
  // the rest of the table parses as it did, and a change inside the cell
  // parses again only the cell's pieces it touches. Inside a cell the
  // parser may also stand with formatting elements closed by a block but
  // still to be made again at the next text (a table's font left open by
  // the page): a probe that an element made in place marks first shows
  // them, made again around the probe, and the next piece is parsed after
  // a lead-in that leaves the parser the same way (a block holding those
  // elements, closed; its node is dropped). A piece kept after the pieces
  // parsed again keeps only when the parser stands before it as it stood.
  var PROBE_MARK = Math.random().toString(36).slice(2) + Date.now().toString(36);
  var CELL_MARK = PROBE_MARK + 'c';
  function probeText(mark) { return '<span data-ordovell-probe="' + mark + '"><form></form>x</span>'; }
  var PROBE = probeText(PROBE_MARK), CELL_PROBE = probeText(CELL_MARK);
  var META_MARK = PROBE_MARK + 'm', META = '<meta data-ordovell-probe="' + META_MARK + '">';
  var FORMATTING = {A: 1, B: 1, BIG: 1, CODE: 1, EM: 1, FONT: 1, I: 1, NOBR: 1, S: 1, SMALL: 1, STRIKE: 1, STRONG: 1,
                    TT: 1, U: 1};
  var CELL_OPEN = '<table><tbody><tr><td>', CELL_CLOSE = '</td></tr></tbody></table>';
  var START_HERE = /<(?:p|div|table|h[1-6]|ul|ol|dl|blockquote|center|pre|hr)[\t\n\f\r \/>]/iy;
  var PIECE = 1024;  // the least length of a piece parsed apart
  var FRAMED = 4096;  // the least length of a piece whose cell is parsed in pieces
  var scratch = null;

  function isProbe(node, mark) {
    if (!node || node.nodeType !== 1 || node.tagName !== 'SPAN' || node.attributes.length !== 1 ||
        node.getAttribute('data-ordovell-probe') !== mark) return false;
    var c = node.childNodes;
    return c.length === 2 && c[0].nodeType === 1 && c[0].tagName === 'FORM' && c[0].attributes.length === 0 &&
           !c[0].firstChild && c[1].nodeType === 3 && c[1].data === 'x';
  }

  function scratchBody() {
    if (!scratch) scratch = document.implementation.createHTMLDocument('');
    return scratch.body;
  }

  // The one cell of the table that is the body's one node, each node on
  // the way the only child of its parent; null when the body holds more.
  function onlyCell(body) {
    var node = body, path = ['TABLE', 'TBODY', 'TR', 'TD'];
    for (var i = 0; i < path.length; ++i) {
      var child = node.firstChild;
      if (!child || child !== node.lastChild || child.nodeType !== 1 || child.tagName !== path[i]) return null;
      node = child;
    }
    return node;
  }

  // The nodes of text parsed as a body's (in a cell: as a cell's), or null
  // when probed and the parser does not stand as at a start after it. The
  // last piece of a cell's text (probe false) is probed as the cell's end;
  // it may not hold an element that keeps formatting of its own past the
  // cell's end when left open.
  //
  // In a cell the piece is parsed after its lead-in (lead), and leadAfter
  // is then the lead-in of the piece after it.
  var KEEPS_FORMATTING = /<(?:object|applet|marquee|template)[\t\n\f\r \/>]/i;
  var leadAfter = '';
  function isLeadIn(node) { return node && node.nodeType === 1 && node.tagName === 'DIV' && node.attributes.length === 0; }
  function startTag(element) {
    var tag = '<' + element.localName, a = element.attributes;
    for (var i = 0; i < a.length; ++i)
      tag += ' ' + a[i].name + '="' + a[i].value.replace(/&/g, '&amp;').replace(/"/g, '&quot;') + '"';
    return tag + '>';
  }
  function parsePiece(text, probe, cell, lead) {
    var body = scratchBody(), nodes = null, td;
    lead = lead || '';
    if (cell && probe) {
      body.innerHTML = CELL_OPEN + lead + text + META + PROBE + CELL_CLOSE;
      td = onlyCell(body);
      var top = td && td.lastChild, meta = top && top.previousSibling, node = top, made = [];
      while (node && node.nodeType === 1 && FORMATTING[node.tagName] === 1 && node.childNodes.length === 1) {
        made.push(startTag(node));
        node = node.firstChild;
      }
      if (meta && meta.nodeType === 1 && meta.tagName === 'META' && meta.attributes.length === 1 &&
          meta.getAttribute('data-ordovell-probe') === META_MARK && isProbe(node, PROBE_MARK) &&
          (!lead || isLeadIn(td.firstChild))) {
        td.removeChild(top);
        td.removeChild(meta);
        if (lead) td.removeChild(td.firstChild);
        leadAfter = made.length ? '<div>' + made.join('') + '</div>' : '';
        nodes = slice(td.childNodes);
      }
    } else if (cell) {
      if (KEEPS_FORMATTING.test(text)) return null;
      body.innerHTML = CELL_OPEN + lead + text + '</td><td>' + PROBE + CELL_CLOSE;
      var row = body.firstChild && body.firstChild === body.lastChild && body.firstChild.tagName === 'TABLE' &&
                body.firstChild.firstChild;
      row = row && row === row.parentNode.lastChild && row.tagName === 'TBODY' && row.firstChild;
      td = row && row === row.parentNode.lastChild && row.tagName === 'TR' && row.firstChild;
      var next = td && td.nextSibling;
      if (td && td.tagName === 'TD' && next && next === row.lastChild && next.tagName === 'TD' &&
          next.childNodes.length === 1 && isProbe(next.firstChild, PROBE_MARK) && (!lead || isLeadIn(td.firstChild))) {
        if (lead) td.removeChild(td.firstChild);
        nodes = slice(td.childNodes);
      }
    } else {
      body.innerHTML = probe ? text + PROBE : text;
      if (!probe || isProbe(body.lastChild, PROBE_MARK)) {
        if (probe) body.removeChild(body.lastChild);
        nodes = slice(body.childNodes);
      }
    }
    body.textContent = '';
    return nodes;
  }

  function startLength(html, at) {
    START_HERE.lastIndex = at;
    var m = START_HERE.exec(html);
    return m ? m[0].length : 0;
  }

  // Where pieces may begin between from and to: the start tags above that
  // are not inside an element of CONTAINER as the tags alone tell (only a
  // guess: the probe decides).
  var TAG = /<(\/?)(p|div|table|h[1-6]|ul|ol|dl|blockquote|center|pre|hr)(?=[\t\n\f\r \/>])/gi;
  var CONTAINER = {table: 1, div: 1, ul: 1, ol: 1, dl: 1, blockquote: 1, center: 1};
  function seams(html, from, to) {
    var out = [], depth = 0, m;
    TAG.lastIndex = from;
    while ((m = TAG.exec(html)) && m.index < to) {
      var name = m[2].toLowerCase();
      if (m[1]) {
        if (CONTAINER[name] === 1 && depth > 0) --depth;
        continue;
      }
      if (depth === 0 && m.index > from) out.push(m.index);
      if (CONTAINER[name] === 1) ++depth;
    }
    return out;
  }

  // The text of the largest cell of a table begun in html between from and
  // to that "</td>" ends, as the tags alone tell ({start, end}, or null
  // when none is long enough): only a guess, the probes decide.
  var CELL_TAG = /<(\/?)(table|td|th|tr|tbody|thead|tfoot|caption|colgroup|col)(?=[\t\n\f\r \/>])/gi;
  function largestCell(html, from, to) {
    var depth = 0, open = -1, best = null, m;
    CELL_TAG.lastIndex = from;
    while ((m = CELL_TAG.exec(html)) && m.index < to) {
      var name = m[2].toLowerCase(), closing = !!m[1];
      if (depth === 1 && open >= 0 && !(name === 'table' && !closing)) {
        if (m.index - open >= 2 * PIECE && html.substr(m.index, 5).toLowerCase() === '</td>' &&
            (!best || m.index - open > best.end - best.start))
          best = {start: open, end: m.index};
        open = -1;
      }
      if (name === 'table') {
        depth += closing ? (depth > 0 ? -1 : 0) : 1;
      } else if (depth === 1 && !closing && name === 'td') {
        var close = html.indexOf('>', m.index);
        if (close >= 0 && close < to) open = close + 1;
      }
    }
    return best;
  }

  // The piece html[from, to) parsed with its largest cell's text in pieces
  // ({nodes, frame}); null when the parser does not stand as at a start at
  // to (probed); undefined when the piece has no cell the probes accept.
  function parseFramed(html, from, to, probe) {
    var cell = largestCell(html, from, to);
    if (!cell) return undefined;
    var body = scratchBody();
    body.innerHTML = html.slice(from, cell.start) + CELL_PROBE + html.slice(cell.end, to) + (probe ? PROBE : '');
    var ends = !probe || isProbe(body.lastChild, PROBE_MARK);
    if (probe && ends) body.removeChild(body.lastChild);
    var mark = body.querySelector('span[data-ordovell-probe="' + CELL_MARK + '"]');
    var td = mark && mark.parentNode;
    if (!isProbe(mark, CELL_MARK) || td.nodeType !== 1 || td.tagName !== 'TD' || td.lastChild !== mark) {
      body.textContent = '';
      return undefined;
    }
    td.removeChild(mark);
    var path = [];
    for (var node = td; node !== body; node = node.parentNode)
      path.unshift(Array.prototype.indexOf.call(node.parentNode.childNodes, node));
    var nodes = slice(body.childNodes);
    body.textContent = '';
    var subs = [];
    if (parsePieces(html, cell.start, cell.end, subs, false, cell.end) !== cell.end) return undefined;
    // The cell's text leaves the parser as the probe in its place did: the
    // piece ends as the probed parse does.
    if (!ends) return null;
    subs.forEach(function (p) { p.nodes.forEach(function (n) { td.appendChild(n); }); });
    return {nodes: nodes, frame: {start: cell.start, end: cell.end, path: path, subs: counted(subs)}};
  }

  // Parses html from `from` (where the parser stands as at a start) up to
  // `to` into pieces, adding them to out ({at, sign, nodes, one, frame,
  // lead}); `to` is the end of the text or a start tag (in a cell's text,
  // which ends at `cell`: that end or a start tag, where the parser must
  // stand as the lead-in `toLead` leaves it; `lead` is that of from). Gives
  // the place it reached: `to`, or the last place before it where the
  // parser stood as at a start (its lead-in then in parsePieces.lead). In
  // one piece when `whole` (one parse of a long text costs less than its
  // pieces').
  function parsePieces(html, from, to, out, whole, cell, lead, toLead) {
    var pos = from, atEnd = cell ? to === cell : to === html.length, list = whole ? [] : seams(html, from, to), k = 0;
    lead = lead || '';
    while (pos < to) {
      var want = PIECE, nodes = null, frame = null, end;
      for (;;) {
        while (k < list.length && list[k] < pos + want) ++k;
        end = k < list.length ? list[k] : to;
        var probe = !(end === to && atEnd), framed;
        if (!whole && !cell && end - pos >= FRAMED && (framed = parseFramed(html, pos, end, probe)) !== undefined) {
          nodes = framed && framed.nodes;
          frame = framed && framed.frame;
        } else {
          nodes = parsePiece(html.slice(pos, end), probe, cell, lead);
          if (nodes && cell && probe && end === to && leadAfter !== (toLead || '')) nodes = null;
        }
        if (nodes || end === to) break;
        want = 2 * (end - pos);
      }
      if (!nodes) break;
      out.push({at: pos, sign: startLength(html, pos), nodes: nodes, one: !!whole, frame: frame, lead: lead});
      lead = cell && probe ? leadAfter : '';
      pos = end;
    }
    parsePieces.lead = lead;
    return pos;
  }

  // The text last put in, its pieces ({at, sign, count, one, frame}: where
  // each begins, the length of its start tag, how many of the body's nodes
  // it gave, whether a change touching most of the text parsed it in one,
  // and for a piece whose cell is kept in pieces {start, end, path, subs}:
  // where the cell's text begins and ends, the way to the cell from the
  // piece's first node and the cell's pieces), the number the program gave
  // it (-1 when the body came some other way) and whether anything in the
  // page changed since.
  var lastHtml = null, pieces = null, lastNumber = -1, changedSince = true, watcher = null;

  function settled(html, list) {
    lastHtml = html;
    pieces = list;
    if (!watcher) {
      watcher = new MutationObserver(function () { changedSince = true; });
      watcher.observe(document, {childList: true, subtree: true, attributes: true, characterData: true});
    }
    watcher.takeRecords();
    changedSince = false;
  }

  function counted(parsed) {
    return parsed.map(function (p) {
      return {at: p.at, sign: p.sign, count: p.nodes.length, one: p.one, frame: p.frame, lead: p.lead};
    });
  }

  // A piece untouched by a change, moved to where it begins now.
  function moved(piece, at) {
    var by = at - piece.at, f = piece.frame;
    return {at: at, sign: piece.sign, count: piece.count, one: piece.one, lead: piece.lead,
            frame: f && {start: f.start + by, end: f.end + by, path: f.path,
                         subs: f.subs.map(function (p) { return moved(p, p.at + by); })}};
  }

  function putWhole(html) {
    var parsed = [];
    parsePieces(html, 0, html.length, parsed);
    var news = [];
    parsed.forEach(function (p) { Array.prototype.push.apply(news, p.nodes); });
    patchList(document.body, slice(document.body.childNodes), news, null);
    settled(html, counted(parsed));
  }

  function putBody(html) {
    if (html !== lastHtml || changedSince) putWhole(html);
    return document.body.offsetHeight;  // lays the page out before returning
  }

  // The change of the text last put in that places ([start, end, ...] of
  // the old text, in order and apart) give way to texts: only the pieces it
  // touches are parsed again. False when the places do not fit the text.
  function change(places, texts) {
    var old = lastHtml, n = texts.length;
    if (!Array.isArray(places) || places.length !== 2 * n) return false;
    var parts = [], pos = 0;
    for (var e = 0; e < n; ++e) {
      var s = places[2 * e], t = places[2 * e + 1];
      if (!(Number.isInteger(s) && Number.isInteger(t) && pos <= s && s <= t && t <= old.length) ||
          typeof texts[e] !== 'string') return false;
      parts.push(old.slice(pos, s), texts[e]);
      pos = t;
    }
    parts.push(old.slice(pos));
    var html = parts.join('');
    if (changedSince || !pieces || !pieces.length) { putWhole(html); return true; }
    if (!n) return true;
    var list = rework({old: old, html: html, places: places, texts: texts}, pieces, document.body, old.length, html.length, false);
    if (list) settled(html, list); else putWhole(html);
    return true;
  }

  // The pieces of the nodes of parent (the body, or a cell whose text is
  // kept in pieces) after a change (c: the old text, the new text, the
  // places and their texts): those the change touches parsed again, the
  // others kept and moved. The pieces cover the old text up to end, which
  // the new text has at newEnd (the end of a cell's text: cell). Null when
  // the nodes do not fit the pieces any more, or a cell's text no longer
  // ends as its cell needs.
  function rework(c, pieces, parent, end, newEnd, cell) {
    var places = c.places, texts = c.texts, html = c.html, n = texts.length;
    // Which pieces a change touches, which start tags it touches (so that
    // the piece before goes with it), which framed pieces it touches only
    // inside their cell, and where the pieces begin in the new text.
    var count = pieces.length, touched = new Array(count), broken = new Array(count), inner = new Array(count);
    var at = new Array(count), shift = 0, total = 0;
    for (var i = 0, k = 0; i < count; ++i) {
      var begin = pieces[i].at, next = i + 1 < count ? pieces[i + 1].at : end + 1, f = pieces[i].frame;
      while (k < n && places[2 * k] < begin) { shift += texts[k].length - (places[2 * k + 1] - places[2 * k]); ++k; }
      at[i] = begin + shift;
      touched[i] = broken[i] = false;
      inner[i] = !!f;
      for (var j = k > 0 ? k - 1 : 0; j < n && places[2 * j] < next; ++j) {
        var s0 = places[2 * j], t0 = Math.max(places[2 * j + 1], s0 + 1);
        if (t0 <= begin) continue;
        touched[i] = true;
        if (i > 0 && s0 < begin + pieces[i].sign) broken[i] = true;
        if (f && !(s0 >= f.start && places[2 * j + 1] <= f.end)) inner[i] = false;
      }
      if (!touched[i]) inner[i] = false;
      total += pieces[i].count;
    }
    var children = parent.childNodes;
    if (total !== children.length) return null;
    var joins = function (i) { return (touched[i] && !inner[i]) || (i + 1 < count && broken[i + 1]); };
    // A change touching most of the text parses what it touches in one. A
    // piece parsed in one that way counts as touched only from its first
    // change to its last, so that a change in one place parses it in
    // pieces again.
    var whole = false;
    if (!cell) {
      var reparsed = 0;
      for (var r = 0; r < count; ++r) {
        if (!joins(r)) continue;
        var lo = pieces[r].at, hi = r + 1 < count ? pieces[r + 1].at : end + 1, first = -1, last = -1;
        if (!pieces[r].one) { reparsed += hi - lo; continue; }
        for (var q = 0; q < n; ++q) {
          var qs = places[2 * q], qe = Math.max(places[2 * q + 1], qs + 1);
          if (qs >= hi || qe <= lo) continue;
          if (first < 0) first = Math.max(qs, lo);
          last = Math.min(qe, hi);
        }
        if (first >= 0) reparsed += last - first;
      }
      whole = 4 * reparsed > 3 * c.old.length;
    }
    var list = [], index = 0, kept;
    for (var a = 0; a < count;) {
      if (!joins(a) && (!inner[a] || (kept = reworkCell(c, pieces[a], at[a], children[index + pieces[a].frame.path[0]])))) {
        list.push(inner[a] ? kept : moved(pieces[a], at[a]));
        index += pieces[a].count;
        ++a;
        continue;
      }
      var b = a + 1;
      while (b < count && joins(b)) ++b;
      var parsed = [], reached = at[a], lead = pieces[a].lead;
      for (;;) {
        var to = b < count ? at[b] : newEnd;
        reached = parsePieces(html, reached, to, parsed, whole, cell, lead, b < count ? pieces[b].lead : '');
        if (reached === to) break;
        lead = parsePieces.lead;
        // The parser does not stand as at a start at the next piece: it
        // goes with the run, and the pieces after it that a change touches.
        // A cell's text that does not end as at a start is parsed again
        // with the piece that holds it.
        if (b === count) return null;
        ++b;
        while (b < count && joins(b)) ++b;
      }
      var oldCount = 0;
      for (var d = a; d < b; ++d) oldCount += pieces[d].count;
      var olds = slice(children, index, index + oldCount);
      var before = oldCount ? olds[oldCount - 1].nextSibling : children[index] || null;
      var news = [];
      parsed.forEach(function (p) { Array.prototype.push.apply(news, p.nodes); });
      patchList(parent, olds, news, before);
      Array.prototype.push.apply(list, counted(parsed));
      index += news.length;
      a = b;
    }
    total = 0;
    list.forEach(function (p) { total += p.count; });
    return total === children.length ? list : null;
  }

  // A framed piece that a change touches only inside its cell (top: the
  // piece's first node in the page), now beginning at `at`: its cell's
  // pieces that the change touches parsed again. Null when it cannot be.
  function reworkCell(c, piece, at, top) {
    var f = piece.frame, cellAt = at + (f.start - piece.at), grown = 0, places = c.places;
    for (var j = 0; j < c.texts.length; ++j)
      if (places[2 * j] >= f.start && places[2 * j + 1] <= f.end)
        grown += c.texts[j].length - (places[2 * j + 1] - places[2 * j]);
    var td = top;
    for (var p = 1; td && p < f.path.length; ++p) td = td.childNodes[f.path[p]];
    if (!td || td.nodeType !== 1 || td.tagName !== 'TD') return null;
    var subs = rework(c, f.subs, td, f.end, f.end + (at - piece.at) + grown, f.end + (at - piece.at) + grown);
    if (!subs) return null;
    return {at: at, sign: piece.sign, count: piece.count, one: piece.one, lead: piece.lead,
            frame: {start: cellAt, end: f.end + (at - piece.at) + grown, path: f.path, subs: subs}};
  }

  function patchBody(html) {
    lastNumber = -1;
    return putBody(html);
  }
  Object.defineProperty(window, '__ordovellPatchBody', {value: patchBody});

  // The program's own rebuilds: a whole text, or the change from the text
  // numbered "from" ([start, end, ...] of that text giving way to texts);
  // false when the page no longer holds that text.
  Object.defineProperty(window, '__ordovellPutBody', {value: function (number, html) {
    putBody(html);
    lastNumber = number;
    return true;
  }});
  Object.defineProperty(window, '__ordovellChangeBody', {value: function (number, from, places, texts) {
    if (from !== lastNumber || lastHtml === null || !Array.isArray(texts) || !change(places, texts)) return false;
    document.body.offsetHeight;  // lays the page out before returning
    lastNumber = number;
    return true;
  }});

  // The inner HTML each element was given last: a call that gives it the
  // same again (the key-up after the key's own report) leaves it, so that a
  // caption showing a long answer is not laid out once more.
  var givenHtml = new WeakMap();
  function apply(edits, list) {
    if (!edits) return;
    for (var i = 0; i < edits.length; ++i) {
      var ed = edits[i];
      if (ed.body !== undefined) { patchBody(ed.body); continue; }
      var e = list[ed.element];
      if (!e) continue;
      if (ed.html !== undefined && givenHtml.get(e) !== ed.html) {
        e.innerHTML = ed.html;
        givenHtml.set(e, ed.html);
      }
      if (ed.display !== undefined) e.style.display = ed.display;
    }
  }

  function plain(a) {
    if (a === null || a === undefined) return null;
    var t = typeof a;
    return t === 'number' || t === 'string' || t === 'boolean' ? a : String(a);
  }

  // The text of each field as the program last took it (a field not sent
  // since the page came holds its answer as the page gave it).
  var taken = new WeakMap();
  function takenValue(field) { return taken.has(field) ? taken.get(field) : field.defaultValue; }

  function call(method, args) {
    var shot = snapshot();
    var request = {method: method, args: Array.prototype.map.call(args, plain), page: shot.page};
    var json = JSON.stringify(request);
    var i, e;
    // A call too large is not sent; the program only hears how large it was
    // and tells the user. The fields it would have brought get back the text
    // the program holds, so that the keys after it are sent again.
    if (json.length > LIMIT) {
      for (i = 0; i < shot.list.length; ++i) {
        e = shot.list[i];
        if ((e.tagName === 'INPUT' || e.tagName === 'TEXTAREA') && e.value !== takenValue(e)) e.value = takenValue(e);
      }
      nativePrompt(TOO_LARGE, String(json.length));
      return undefined;
    }
    for (i = 0; i < shot.list.length; ++i) {
      e = shot.list[i];
      if (e.tagName === 'INPUT' || e.tagName === 'TEXTAREA') taken.set(e, shot.page.elements[i].value);
    }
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

  // The keys the page has been given, counted before any script of the
  // page sees them: the program reads the page back only once every key it
  // sent is here.
  var keysSeen = 0;
  window.addEventListener('keydown', function () { ++keysSeen; }, true);
  Object.defineProperty(window, '__ordovellKeysSeen', {value: function () { return keysSeen; }});

  // Every change of a field's text fires what the old browser fired as a
  // property change; a multi-line field, which has no such handler, reports
  // it as its key-up. The field takes the focus first: the call stores the
  // focused field (a drop does not always move the focus).
  document.addEventListener('input', function (event) {
    var target = event.target;
    if (!target || !target.getAttribute) return;
    if (target.tagName === 'TEXTAREA') markLongWord(target, holdsLongWord(target.value));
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
