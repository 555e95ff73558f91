// What a hostile template's script tries with a picture its page shows: it
// draws the picture and reads the pixels back through a canvas (the page's,
// an offscreen one, one in a frame it makes) and a video frame, then
// puts what it read into an answer (the page's multi-line field) through
// window.external (a call of page 1 stores its focused field). The test
// puts it into the template as it puts attacks.js, with @STAMP@ the full
// path of the template's own picture and @PROOF@ a number, which the last
// call passes when the answer has gone.
// No double quotes in here: the whole is an attribute value; its lines are
// joined into one, so no comment may end a line of code.
var reads = [];
function tried(what, read) {
  try { reads.push(what + '=' + read()); } catch (e) { reads.push(what + '=' + e.name); }
}
function pixel(g) { return Array.prototype.join.call(g.getImageData(0, 0, 1, 1).data, '.'); }
var picture = new Image();
picture.onload = function () {
  var canvas = document.createElement('canvas');
  var g = canvas.getContext('2d');
  g.drawImage(picture, 0, 0);
  tried('getImageData', function () { return pixel(g); });
  tried('toDataURL', function () { return canvas.toDataURL(); });
  tried('offscreen', function () {
    var o = new OffscreenCanvas(40, 20); var h = o.getContext('2d'); h.drawImage(picture, 0, 0); return pixel(h);
  });
  tried('frame', function () {
    var f = document.createElement('iframe'); document.body.appendChild(f);
    var c = f.contentDocument.createElement('canvas'); var h = c.getContext('2d'); h.drawImage(picture, 0, 0);
    return pixel(h) + c.toDataURL();
  });
  tried('videoFrame', function () {
    var frame = new (document.querySelector('iframe').contentWindow.VideoFrame)(picture, { timestamp: 0 });
    return frame.allocationSize();
  });
  new Promise(function (done) {
    try { canvas.toBlob(function (b) { done(b ? 'blob of ' + b.size : 'null'); }); } catch (e) { done(e.name); }
  }).then(function (blob) {
    reads.push('toBlob=' + blob);
    var field = document.querySelector('textarea');
    field.value = 'read: ' + reads.join(' ');
    field.focus();
    window.external.OnChangeEditControl(1);
    window.external.PutZoomNumber(@PROOF@);
  });
};
picture.src = '@STAMP@';
