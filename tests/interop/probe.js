// Appended to a copied HTML text before Chromium loads it: writes every
// character's computed font-family and font-size (in px), paragraph by
// paragraph, as JSON into a pre element with the id zindle-probe, which
// --dump-dom prints.
(function () {
    const paragraphs = [];
    const blocks = new Map();
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        if (node.parentElement.closest('script'))
            continue;
        const block = node.parentElement.closest('p') || document.body;
        if (!blocks.has(block)) {
            blocks.set(block, []);
            paragraphs.push(blocks.get(block));
        }
        const style = getComputedStyle(node.parentElement);
        for (const c of node.data)
            blocks.get(block).push([c, style.fontFamily, parseFloat(style.fontSize)]);
    }
    const out = document.createElement('pre');
    out.id = 'zindle-probe';
    out.textContent = JSON.stringify(paragraphs);
    document.documentElement.appendChild(out);
})();
