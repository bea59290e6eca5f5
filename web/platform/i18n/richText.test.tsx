import { cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { renderRichText } from './richText';
import { RichTranslation } from './RichTranslation';

const accent = <strong data-testid="accent" />;

afterEach(cleanup);

describe('rich text', () => {
  it('renders the tags of the text as the given elements', () => {
    const { container } = render(<p>{renderRichText('Код отправлен на <accent>{{email}}</accent>.', { email: 'a@b.c' }, { accent })}</p>);
    expect(container.innerHTML).toBe('<p>Код отправлен на <strong data-testid="accent">a@b.c</strong>.</p>');
  });

  it('shows markup inside a value as text, never as a tag', () => {
    const email = '<accent>x</accent><img src=x onerror=alert(1)>';
    render(<RichTranslation i18nKey="passwordResetPage.codeSubtitle" values={{ email }} components={{ accent }} />);
    expect(screen.getAllByTestId('accent')).toHaveLength(1);
    expect(screen.getByTestId('accent').textContent).toBe(email);
    expect(document.querySelector('img')).toBeNull();
  });

  it('keeps the content of a tag that has no element, and a stray closing tag as text', () => {
    const { container } = render(<p>{renderRichText('<a>Войдите</a> or </b>{{missing}}')}</p>);
    expect(container.textContent).toBe('Войдите or </b>{{missing}}');
  });
});
