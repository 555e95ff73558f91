// The page of a large document is megabytes of text, built anew on every
// typed key while the previous page is still shown. The C library maps each
// buffer that large afresh and unmaps it when freed (until a first one was
// freed), and hands freed memory at the top of the heap back to the system:
// either way the next build writes its page into memory the system must
// fault in and clear again, page by page, which costs a build on this
// kind of machine about as much as building the page itself.
#pragma once

// Keeps buffers of up to 32 MB in the heap and freed heap memory up to 64 MB
// with the process, so that the pages of later builds, also of a document
// opened later, reuse memory already mapped. Called once, before the first
// document build; later calls do nothing.
void KeepLargeBuffersInHeap();
