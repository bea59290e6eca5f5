import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';

import { Button } from './Button';
import { DangerTextButton } from './DangerTextButton';
import { DecisionButton } from './DecisionButton';
import { IconButton } from './IconButton';
import { LinkButton } from './LinkButton';
import { ToggleIconButton } from './ToggleIconButton';

afterEach(cleanup);

function submitsWith(button: React.ReactElement) {
  const onSubmit = vi.fn((event: React.FormEvent) => event.preventDefault());
  render(<form onSubmit={onSubmit}>{button}</form>);
  fireEvent.click(screen.getByRole('button'));
  return onSubmit.mock.calls.length > 0;
}

describe('buttons in a form', () => {
  it.each([
    ['Button without a type', <Button>Go</Button>, true],
    ['ToggleIconButton', <ToggleIconButton iconName="mic" aria-label="mic" />, false],
    ['IconButton', <IconButton iconName="close" aria-label="close" />, false],
    ['LinkButton', <LinkButton>more</LinkButton>, false],
    ['DecisionButton', <DecisionButton variant="resolve" iconName="messagesent" aria-label="ok" />, false],
    ['DangerTextButton', <DangerTextButton>delete</DangerTextButton>, false],
    ['IconButton given type submit', <IconButton iconName="send" type="submit" aria-label="send" />, true],
  ])('%s', (_name, button, submits) => {
    expect(submitsWith(button)).toBe(submits);
  });
});

describe('icon buttons', () => {
  it.each([
    [<IconButton iconName="x" isControl aria-label="b" />, 'controls/x', '20'],
    [<IconButton iconName="crown" isImage size="xxl" aria-label="b" />, 'images/crown', '36'],
    [<IconButton iconName="close" size="sm" aria-label="b" />, 'icons/close', '14'],
    [<ToggleIconButton iconName="mic" size="xl" aria-label="b" />, 'icons/mic', '24'],
    [<ToggleIconButton iconName="min" isControl size="sm" aria-label="b" />, 'controls/min', '20'],
  ])('draw the sprite the flags select', (button, symbol, height) => {
    const { container } = render(button);
    expect(container.querySelector('use')!.getAttribute('href')).toMatch(new RegExp(`#${symbol}$`));
    expect(container.querySelector('svg')!.getAttribute('height')).toBe(height);
  });

  it('ToggleIconButton names its state in a data attribute, not a class', () => {
    render(<ToggleIconButton iconName="mic" className="active" aria-label="mic" />);
    const button = screen.getByRole('button');
    expect(button.dataset.state).toBe('active');
    expect(button.classList.contains('active')).toBe(false);
  });

  it('IconButton hands its ref to the button', () => {
    const ref = { current: null as HTMLButtonElement | null };
    render(<IconButton iconName="close" ref={ref} aria-label="close" />);
    expect(ref.current).toBe(screen.getByRole('button'));
  });
});
